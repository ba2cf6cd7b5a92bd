#pragma once
#include "converter/RateViewController.h"

// A rate screen on the phone: the send sheet shows in the screen's view with a title and the
// black translucent style; the iAd banner slides up over the third network's view at the bottom,
// the second network's banner stays at the top.
class PhoneRateViewController : public RateViewController {
public:
    explicit PhoneRateViewController(const RateScreenMembers& members)
        : RateViewController(members, BannerLayout::phoneRate) {}

    void viewDidLoad() override;
    void actionSend(NSObject* sender) override;
};
