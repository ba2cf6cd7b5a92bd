#pragma once
#include "converter/PhoneRateViewController.h"

// The phone screen of the saved value converted to a rate per minute.
class PreMiViewController : public PhoneRateViewController {
public:
    PreMiViewController();
};
