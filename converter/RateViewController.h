#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "converter/PrefixFormFields.h"
#include "converter/RateScreenMembers.h"
#include "platform/banners/BannerSlot.h"
#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIViewController.h"

// What every rate screen does, on the phone and the tablet: it shows the value last saved on the
// main screen twice in its four prefix forms, per the time unit it was saved with and converted to
// the screen's own time unit, and mails both blocks. The screen only reads the form record. The
// device family decides how the send sheet shows and where the banners go.
class RateViewController : public UIViewController,
                           public UITextFieldDelegate,
                           public UIActionSheetDelegate,
                           public BannerSlot,
                           public PrefixFormFields {
public:
    RateViewController(const RateScreenMembers& members, const BannerLayout& banners)
        : BannerSlot(banners), members_(members) {}
    // The twelve fields go first, then the banners.
    ~RateViewController() override;

    // What the screen's time unit makes of it: its layout resource, its texts and conversions.
    const RateScreenMembers& members() const { return members_; }

    // Mails both blocks as the fields show them, with the subject taken from the form record.
    void sendInfo();
    // "Send Email" (index 0) of the send sheet sends the mail; anything else does nothing.
    void actionSheetDidDismissWithButtonIndex(UIActionSheet* sheet, int buttonIndex) override;
    // The right bar button: opens the send sheet.
    virtual void actionSend(NSObject* sender) = 0;
    void viewDidUnload() override;

    const OutletTable& outlets() const override;
    const ActionTable& actions() const override;

protected:
    // Fills the twelve fields and the title from the form record, then puts up the action button.
    void showFormRecord();
    // The sheet with one looked-up "Send Email" button, held in sendActionSheet_.
    void makeSendSheet(std::optional<std::string> title);
    std::shared_ptr<UIActionSheet> sendActionSheet_;

private:
    // Lets the twelve fields go: the eight of the saved value, then the converted four.
    void releaseOutlets();
    // The twelve outlets in that order.
    std::vector<UITextField*> textFields() const;
    void setConvertedFields(const std::array<std::string, 4>& texts);

    const RateScreenMembers& members_;
    std::shared_ptr<UITextField> PresultField;
    std::shared_ptr<UITextField> PmresultField;
    std::shared_ptr<UITextField> PuresultField;
    std::shared_ptr<UITextField> PnresultField;
};
