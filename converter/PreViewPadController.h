#pragma once
#include "converter/TabletRateViewController.h"

// The tablet screen of the saved value converted to a rate per second.
class PreViewPadController : public TabletRateViewController {
public:
    PreViewPadController();
};
