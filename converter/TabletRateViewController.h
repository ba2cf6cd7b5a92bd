#pragma once
#include "converter/RateViewController.h"

// A rate screen on the tablet: it turns to every orientation, and its send sheet, without a
// title or a style, hangs from the bar button that opened it.
class TabletRateViewController : public RateViewController {
public:
    using RateViewController::RateViewController;
    ~TabletRateViewController() override;

    void viewDidLoad() override;
    void viewDidUnload() override;
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) override;
    void actionSend(NSObject* sender) override;
};
