#pragma once
#include "converter/PhoneRateViewController.h"

// The phone screen of the saved value converted to a rate per day.
class PreDyViewController : public PhoneRateViewController {
public:
    PreDyViewController();
};
