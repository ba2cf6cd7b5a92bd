#pragma once
#include "converter/TabletRateViewController.h"

// The tablet screen of the saved value converted to a rate per hour.
class PreHrViewPadController : public TabletRateViewController {
public:
    PreHrViewPadController();
};
