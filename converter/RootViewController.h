#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIViewController.h"

class FormInformation;
class FR4Information;

// The phone's main conversion screen, the root of the navigation stack. The equals button saves
// the form, shows the value in its four prefix forms and records it as the newest recent; each
// time the screen comes into view it shows the saved form again. Its bar button opens the send
// sheet (mail of the value, reference pages), its Clear button the clear sheet.
class RootViewController : public UIViewController,
                           public UITextFieldDelegate,
                           public UIActionSheetDelegate {
public:
    ~RootViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidUnload() override;

    void actionEqualPush(NSObject* sender);
    void actionSend(NSObject* sender);
    void actionClear(NSObject* sender);
    void actionNavigatePre(NSObject* sender);
    void actionNavigatePreMi(NSObject* sender);
    void actionNavigatePreHr(NSObject* sender);
    void actionNavigatePreDy(NSObject* sender);
    void actionNavigatePreYr(NSObject* sender);
    void actionNavigate4(NSObject* sender);
    void actionNavigate(NSObject* sender);

    // The return key closes the keyboard of any of the twelve fields.
    bool textFieldShouldReturn(UITextField* field) override;
    // Send sheet (tag 98): by button, the mail or one of the four pages. Clear sheet (tag 99):
    // "Clear" empties the form. The cancel button does nothing.
    void actionSheetDidDismissWithButtonIndex(UIActionSheet* sheet, int buttonIndex) override;

    // Mails the saved value as the subject and the four results as they show as the body.
    void sendForm();
    // The reference pages; the first three in the user's language (Japanese or English).
    void linkEn();
    void linkSv();
    void linkSi();
    void linkTk();

    const OutletTable& outlets() const override;
    const ActionTable& actions() const override;

private:
    static constexpr int sendSheetTag = 98;
    static constexpr int clearSheetTag = 99;

    // Takes the keyboard from the four inputs, in their order: note, first auxiliary text, value,
    // second auxiliary text.
    void dismissKeyboard();
    // Shows the stored form, or the empty form when none loads.
    void showFormRecord(const FormInformation* record);
    // The form as the controls hold it now.
    FormInformation formFromControls() const;
    // Shows the value of the value field in its four prefix forms and, when it reads as a
    // non-zero number, puts it with its note in front of the recents.
    void showConversion(FR4Information& recents);
    void addRecent(FR4Information& recents) const;
    // Empties the inputs, results and labels, and saves the emptied form with the current indexes.
    void clearForm();
    void showDoneSheet();
    void pushScreen(std::shared_ptr<UIViewController> screen, std::string_view layoutResource);

    void setResults(const std::array<std::string, 4>& texts);
    void setUnitLabels(const std::string& label);
    // Lets every outlet go: the four inputs, the two segmented controls, the results, the labels
    // and the two explanations.
    void releaseOutlets();

    std::shared_ptr<UITextField> mapQueryField;
    std::shared_ptr<UITextField> mailAddressField;
    std::shared_ptr<UITextField> telNumberField;
    std::shared_ptr<UITextField> searchQueryField;
    std::shared_ptr<UITextField> resultField;
    std::shared_ptr<UITextField> mresultField;
    std::shared_ptr<UITextField> uresultField;
    std::shared_ptr<UITextField> nresultField;
    std::shared_ptr<UITextField> resultpField;
    std::shared_ptr<UITextField> mresultpField;
    std::shared_ptr<UITextField> uresultpField;
    std::shared_ptr<UITextField> nresultpField;
    std::shared_ptr<UISegmentedControl> mailTypeField;
    std::shared_ptr<UISegmentedControl> preTypeField;
    std::shared_ptr<UILabel> intEnLabel;
    std::shared_ptr<UILabel> intJpLabel;
    // Each holds its sheet only while the action that makes it runs; a shown sheet is kept
    // alive by the toolkit.
    std::shared_ptr<UIActionSheet> tmpActionSheet_;
    std::shared_ptr<UIActionSheet> clearActionSheet_;
    std::shared_ptr<UIActionSheet> sendActionSheet_;
};
