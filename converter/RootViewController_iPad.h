#pragma once
#include <memory>
#include <span>

#include "converter/MainScreenController.h"
#include "platform/uikit/UIButton.h"

// The tablet's main conversion screen, the root of the tablet's navigation stack. It turns to
// every orientation and lays its rate buttons out for it; its note takes several lines; its
// send sheet hangs from the bar button; its reference pages are the encyclopedia's desktop pages.
class RootViewController_iPad : public MainScreenController<UITextView> {
public:
    RootViewController_iPad() : MainScreenController(BannerLayout::tabletMain, MainScreenDestinations::tablet) {}
    ~RootViewController_iPad() override;

    void viewWillAppear(bool animated) override;
    void viewDidUnload() override;
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) override;
    void willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double duration) override;
    void willAnimateRotationToInterfaceOrientation(UIInterfaceOrientation orientation, double duration) override;

    void actionSend(NSObject* sender) override;
    void actionClear(NSObject* sender) override;

    const OutletTable& outlets() const override;

protected:
    void showDoneSheet() override;

private:
    // A time unit's button, which sends the unit's action: its outlet and its frames.
    struct RateButton {
        const char* outlet;
        std::shared_ptr<UIButton> RootViewController_iPad::*button;
        CGRect landscape;
        CGRect portrait;
    };
    // One button a time unit, in the table's order: a column at the right in landscape, rows of
    // three and two below the form in portrait.
    static std::span<const RateButton> rateButtons();

    void layoutRateButtons(UIInterfaceOrientation orientation);
    void releaseButtons();

    std::shared_ptr<UIButton> psButton;
    std::shared_ptr<UIButton> pmButton;
    std::shared_ptr<UIButton> phButton;
    std::shared_ptr<UIButton> pdButton;
    std::shared_ptr<UIButton> pyButton;
};
