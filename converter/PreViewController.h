#pragma once
#include "converter/PhoneRateViewController.h"

// The phone screen of the saved value converted to a rate per second.
class PreViewController : public PhoneRateViewController {
public:
    PreViewController();
};
