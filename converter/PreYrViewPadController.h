#pragma once
#include "converter/TabletRateViewController.h"

// The tablet screen of the saved value converted to a rate per year.
class PreYrViewPadController : public TabletRateViewController {
public:
    PreYrViewPadController();
};
