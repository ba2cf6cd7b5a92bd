#pragma once
#include "converter/RateViewController.h"

// A rate screen on the phone: the send sheet shows in the screen's view with a title and the
// black translucent style.
class PhoneRateViewController : public RateViewController {
public:
    using RateViewController::RateViewController;
    ~PhoneRateViewController() override;

    void viewDidLoad() override;
    void viewDidUnload() override;
    void actionSend(NSObject* sender) override;
};
