#pragma once
#include <memory>

#include "platform/banners/BannerSlot.h"
#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIViewController.h"

// The tablet's information screen, made from the layout resource "LowerInfoViewPad": four fields
// show the link texts (the support site by the language when the view loads, the support
// address, the maker's apps search, the store page), and the links and the two mails of the send
// sheet use what the fields hold then. The note to the maker always goes to the built-in address.
// It turns to every orientation; its send sheet hangs from the bar button.
class LowerInfoViewPadController : public UIViewController,
                                   public UITextFieldDelegate,
                                   public UIActionSheetDelegate,
                                   public UITextViewDelegate,
                                   public BannerSlot {
public:
    LowerInfoViewPadController() : BannerSlot(BannerLayout::tabletInfo) {}
    // The fields go first, then the banners.
    ~LowerInfoViewPadController() override;

    // The store page, the maker's apps search and the support site as their fields show them.
    void actionRecent4Exe(NSObject* sender);
    void actionRecent3Exe(NSObject* sender);
    void actionRecent2Exe(NSObject* sender);
    void actionRecent1Exe(NSObject* sender);
    // Mails the link to the store page of the fourth field.
    void sendAppLink();
    // Mails the four fields' texts: support site, contact, store page, then the apps search.
    void sendInfo();
    // "Send Info" (index 0) and "Send This App Link" (index 1) of the send sheet.
    void actionSheetClickedButtonAtIndex(UIActionSheet* sheet, int buttonIndex) override;
    void actionSend(NSObject* sender);
    void viewDidUnload() override;
    void willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double duration) override;
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) override;
    void viewWillAppear(bool animated) override;
    void viewDidLoad() override;

    const OutletTable& outlets() const override;
    const ActionTable& actions() const override;

private:
    void releaseOutlets();

    std::shared_ptr<UIActionSheet> sendActionSheet_;
    std::shared_ptr<UITextField> recent1Field;
    std::shared_ptr<UITextField> recent2Field;
    std::shared_ptr<UITextField> recent3Field;
    std::shared_ptr<UITextField> recent4Field;
};
