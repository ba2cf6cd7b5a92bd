#pragma once
#include "converter/RateViewController.h"

// A rate screen on the tablet: it turns to every orientation, and its send sheet, without a
// title or a style, hangs from the bar button that opened it. Turning moves only the banners.
class TabletRateViewController : public RateViewController {
public:
    explicit TabletRateViewController(const RateScreenMembers& members)
        : RateViewController(members, BannerLayout::tabletRate) {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) override;
    void willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double duration) override;
    void actionSend(NSObject* sender) override;
};
