#pragma once
#include "platform/banners/BannerSlot.h"
#include "saved/LowerViewController.h"

// The phone's information screen, made from the layout resource "LowerInfoView": it opens the
// maker's support site and store pages and prepares mail to the maker. It shows no data and
// stores nothing.
class LowerInfoViewController : public LowerViewController, public BannerSlot {
public:
    LowerInfoViewController() : BannerSlot(BannerLayout::phoneInfo) {}
    ~LowerInfoViewController() override;

    // The support site, Japanese or English by the language at that moment.
    void actionRecent1Exe(NSObject* sender);
    // A note to the support address: the only mail with a recipient, and an empty body.
    void actionRecent2Exe(NSObject* sender);
    // The store's search for the maker's applications.
    void actionRecent3Exe(NSObject* sender);
    // The product's store page.
    void actionRecent4Exe(NSObject* sender);
    // Mails the link to the product's store page.
    void sendLink();
    // Mails where to find support, the support address and the store links.
    void sendInfo();
    // "Send Info" (index 0) and "Send This App Link" (index 1) of the send sheet.
    void actionSheetDidDismissWithButtonIndex(UIActionSheet* sheet, int buttonIndex) override;
    void actionSend(NSObject* sender) override;
    void viewDidLoad() override;
    void viewDidUnload() override;

    const ActionTable& actions() const override;
};
