#pragma once
#include "converter/TabletRateViewController.h"

// The tablet screen of the saved value converted to a rate per minute.
class PreMiViewPadController : public TabletRateViewController {
public:
    PreMiViewPadController();
};
