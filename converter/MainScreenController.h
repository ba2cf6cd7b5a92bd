#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "converter/MainScreenDestinations.h"
#include "converter/PrefixFormFields.h"
#include "platform/banners/BannerSlot.h"
#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIViewController.h"

class FormInformation;
class FR4Information;

// What the phone's and the tablet's main conversion screens share; NoteView is the kind of input
// that holds the note (a single-line field on the phone, a multi-line view on the tablet). The
// equals button saves the form, shows the value in its four prefix forms and records it as the
// newest recent; each time the screen comes into view it shows the saved form again. The bar
// button opens the send sheet (mail of the value, reference pages), the Clear button the clear
// sheet. The device families differ in the sheets' look, the reference pages and the screens
// they push (their MainScreenDestinations), and the banners.
template <class NoteView>
class MainScreenController : public UIViewController,
                             public UITextFieldDelegate,
                             public UITextViewDelegate,
                             public UIActionSheetDelegate,
                             public BannerSlot,
                             public PrefixFormFields {
public:
    MainScreenController(const BannerLayout& banners, const MainScreenDestinations& destinations)
        : BannerSlot(banners), destinations_(destinations) {}
    // The outlets go first, then the banners.
    ~MainScreenController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidUnload() override;

    void actionEqualPush(NSObject* sender);
    virtual void actionSend(NSObject* sender) = 0;
    virtual void actionClear(NSObject* sender) = 0;
    // The favorites and the information screen. The action table also has one action a time
    // unit (TimeUnit::navigateAction), which pushes the unit's rate screen.
    void actionNavigate4(NSObject* sender);
    void actionNavigate(NSObject* sender);

    // The return key closes the keyboard of a single-line field.
    bool textFieldShouldReturn(UITextField* field) override;
    // Send sheet: by button, the mail or one of the four pages. Clear sheet: "Clear" (index 0)
    // empties the form. The cancel button does nothing.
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

protected:
    // The confirmation after a clear.
    virtual void showDoneSheet() = 0;
    // Set-up before the platform's own, between the two banners.
    virtual void styleSegmentedControls() {}

    // Loads the form and shows it, or the empty form when none loads.
    void showSavedForm();
    // Takes the keyboard from the four inputs, in their order: note, first auxiliary text, value,
    // second auxiliary text.
    void dismissKeyboard();
    // The send sheet's five button titles in the user's language, looked up.
    static std::vector<std::string> sendSheetTitles(bool japanese);
    static std::string localized(const std::string& title);

    std::shared_ptr<NoteView> mapQueryField;
    std::shared_ptr<UITextField> mailAddressField;
    std::shared_ptr<UITextField> telNumberField;
    std::shared_ptr<UITextField> searchQueryField;
    std::shared_ptr<UISegmentedControl> mailTypeField;
    std::shared_ptr<UISegmentedControl> preTypeField;
    std::shared_ptr<UILabel> intEnLabel;
    std::shared_ptr<UILabel> intJpLabel;
    // Each holds its sheet only while the action that makes it runs; a shown sheet is kept
    // alive by the toolkit.
    std::shared_ptr<UIActionSheet> tmpActionSheet_;
    std::shared_ptr<UIActionSheet> clearActionSheet_;
    std::shared_ptr<UIActionSheet> sendActionSheet_;

private:
    void showFormRecord(const FormInformation* record);
    // The form as the controls hold it now.
    FormInformation formFromControls() const;
    // Shows the value of the value field in its four prefix forms and, when it reads as a
    // non-zero number, puts it with its note in front of the recents.
    void showConversion(FR4Information& recents);
    void addRecent(FR4Information& recents) const;
    // Empties the inputs, results and labels, and saves the emptied form with the current indexes.
    void clearForm();
    // Pushes the screen of the layout resource, of the class named after it (+ "Controller");
    // nothing when either is missing.
    void push(const std::string& layout);
    // Opens the reference page in the user's language.
    void openReference(const MainScreenDestinations::Reference& page);

    // Lets every shared outlet go: the four inputs, the two segmented controls, the results, the
    // labels and the two explanations.
    void releaseOutlets();

    const MainScreenDestinations& destinations_;
};
