#pragma once
#include "converter/MainScreenController.h"

// The phone's main conversion screen, the root of the navigation stack. Its sheets show in its
// view in the black translucent style, its reference pages are the encyclopedia's mobile pages,
// and the iAd banner takes the second network's slot at the bottom while it has an ad.
class RootViewController : public MainScreenController<UITextField> {
public:
    RootViewController() : MainScreenController(BannerLayout::phoneMain, MainScreenDestinations::phone) {}

    void actionSend(NSObject* sender) override;
    void actionClear(NSObject* sender) override;

protected:
    void showDoneSheet() override;
    void styleSegmentedControls() override;
};
