#pragma once
#include "converter/PhoneRateViewController.h"

// The phone screen of the saved value converted to a rate per hour.
class PreHrViewController : public PhoneRateViewController {
public:
    PreHrViewController();
};
