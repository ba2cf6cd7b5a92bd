#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIViewController.h"

// The common base of the saved-values screens: it makes the sheets that ask which favorite or
// recent operation to run, the send and reset sheets and the save confirmation, and handles the
// return key of text fields. It holds no data and touches no record: what a chosen sheet button
// does is the subclass's dismissal callback's business.
class LowerViewController : public UIViewController,
                            public UITextFieldDelegate,
                            public UIActionSheetDelegate {
public:
    void actionRecent5(NSObject* sender);
    void actionRecent4(NSObject* sender);
    void actionRecent3(NSObject* sender);
    void actionRecent2(NSObject* sender);
    void actionRecent1(NSObject* sender);
    void actionFavorite4(NSObject* sender);
    void actionFavorite3(NSObject* sender);
    void actionFavorite2(NSObject* sender);
    void actionFavorite1(NSObject* sender);
    // Does nothing: each screen tells its sheets apart by tag in its own callback.
    void actionSheetDidDismissWithButtonIndex(UIActionSheet* sheet, int buttonIndex) override;
    virtual void actionSend(NSObject* sender);
    virtual void actionReset(NSObject* sender);
    virtual void actionSave(NSObject* sender);
    // Gives up the keyboard and answers YES.
    bool textFieldShouldReturn(UITextField* field) override;
    // Title "Info" and the action button.
    void viewDidLoad() override;

    const ActionTable& actions() const override;

protected:
    // The sheet of recent 1 to 5; the screens that show recents make their own.
    virtual void showRecentSheet(int number);
    // A sheet titled as given whose one button, "OK", only closes it.
    virtual void showConfirmation(const std::string& title);

    // The send sheet of the favorites and the recents, in its slot, not yet shown.
    void makeSendSheet();
    // The reset sheet: "Reset (Delete All)" (index 0), then the other buttons, looked up.
    void showResetSheet(const std::vector<std::string>& otherTitles);
    // The navigation title and a new action bar button that sends actionSend: to the screen.
    void setTitleAndActionButton(const std::string& title);
    // Titles of other buttons, looked up in the main bundle's string table by their own text.
    static std::vector<std::string> localizedTitles(const std::vector<std::string>& titles);
    std::shared_ptr<UIActionSheet>& recentActionSheet(int number);

    std::shared_ptr<UIActionSheet> tmpActionSheet_;
    std::shared_ptr<UIActionSheet> sousaActionSheet_;
    std::shared_ptr<UIActionSheet> sendActionSheet_;
    std::shared_ptr<UIActionSheet> favorite1ActionSheet_;
    std::shared_ptr<UIActionSheet> favorite2ActionSheet_;
    std::shared_ptr<UIActionSheet> favorite3ActionSheet_;
    std::shared_ptr<UIActionSheet> favorite4ActionSheet_;
    std::shared_ptr<UIActionSheet> recent1ActionSheet_;
    std::shared_ptr<UIActionSheet> recent2ActionSheet_;
    std::shared_ptr<UIActionSheet> recent3ActionSheet_;
    std::shared_ptr<UIActionSheet> recent4ActionSheet_;
    std::shared_ptr<UIActionSheet> recent5ActionSheet_;

private:
    void showFavoriteSheet(int number);
    std::shared_ptr<UIActionSheet>& favoriteActionSheet(int number);
};
