#pragma once
#include "converter/PhoneRateViewController.h"

// The phone screen of the saved value converted to a rate per year (of 365 days).
class PreYrViewController : public PhoneRateViewController {
public:
    PreYrViewController();
};
