#pragma once
#include "converter/TabletRateViewController.h"

// The tablet screen of the saved value converted to a rate per day.
class PreDyViewPadController : public TabletRateViewController {
public:
    PreDyViewPadController();
};
