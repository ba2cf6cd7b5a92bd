#pragma once
#include "platform/banners/BannerSlot.h"
#include "saved/FavoritesViewController.h"

// The tablet's favorites-and-recents screen, made from the layout resource "Lower4ViewPad": the
// phone's screen with multi-line notes, in every orientation. Its confirmations carry a plain
// "OK", its send sheet hangs from the bar button and its reset sheet has a second "Cancel".
// Turning moves only the banners; nothing is saved or reloaded.
class Lower4ViewPadController : public FavoritesViewController<UITextView>,
                                public UITextViewDelegate,
                                public BannerSlot {
public:
    Lower4ViewPadController() : BannerSlot(BannerLayout::tabletFavorites) {}
    ~Lower4ViewPadController() override;

    void actionSend(NSObject* sender) override;
    // The reset sheet with a further looked-up "Cancel" (index 3), which runs nothing.
    void actionReset(NSObject* sender) override;
    void viewDidLoad() override;
    void viewDidUnload() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) override;
    void willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double duration) override;

protected:
    // Its one button, "OK", is looked up in the string table and is no destructive button.
    void showConfirmation(const std::string& title) override;
};
