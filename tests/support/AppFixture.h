#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "tests/support/PrivateDefaultsFolder.h"
#include "tests/support/RecordingURLOpener.h"

// A text as the window draws it: its lines joined by "\n", and whether it is drawn as plain text,
// never read as markup.
struct DrawnText {
    std::string text;
    bool plainText;
};

// Launches the application on either device family with a private defaults folder and a
// recording URL opener, and acts on its screens the way a user does: through the widgets. A tap
// on a control that a shown sheet covers fails the test, naming the control; typing sends the
// text's characters as keys, whatever their script.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the application; the arguments form the defaults' argument domain.
    void launch(UIUserInterfaceIdiom idiom = UIUserInterfaceIdiom::Phone, std::vector<std::string> arguments = {});
    // Quits and starts again with the same stored defaults.
    void relaunch();
    void quit();

    UIApplication& application() { return UIApplication::sharedApplication(); }
    UINavigationController& navigation();
    // The screen on top of the navigation stack, as its class; fails the test when it is another.
    template <class Screen>
    Screen& screen() {
        auto* top = dynamic_cast<Screen*>(navigation().topViewController());
        if (!top) throw std::logic_error("the top screen is not of the expected class");
        return *top;
    }
    // An outlet of the top screen; fails the test naming the outlet when it is missing.
    template <class View>
    View& outlet(const std::string& name) {
        auto view = navigation().topViewController()->outlet<View>(name);
        if (!view) throw std::logic_error("the top screen has no outlet '" + name + "' of that class");
        return *view;
    }
    // The button of the top screen with that title.
    UIButton& button(const std::string& title);

    void tap(UIButton& button);
    void type(UITextField& field, const std::string& text);
    void type(UITextView& view, const std::string& text);
    void clear(UITextField& field);
    // At the end of the field's text: a click into the field and the End key, then the keys, or
    // the text through the clipboard with Ctrl+V.
    void typeAtEnd(UITextField& field, const std::string& text);
    void pasteAtEnd(UITextField& field, const std::string& text);
    // The return key in a single-line field or a multi-line view.
    void pressReturn(UIView& input);
    void select(UISegmentedControl& control, int index);
    void tapBack();
    void tapRightBarButton();
    // The window's title, as the desktop shows it above the window.
    std::string windowTitle();
    // The navigation bar's title as drawn.
    std::string title();
    // The texts of the labels laid on the top screen's view (not those inside its banners), as
    // drawn, in the order of its layout; labels a user cannot see are left out.
    std::vector<std::string> shownLabels();
    // The titles of the control's segments as drawn.
    std::vector<std::string> segmentTitles(UISegmentedControl& control);
    std::string backButtonTitle();

    DrawnText drawnTitle();
    DrawnText drawnSheetTitle();
    // The text a single-line field or a multi-line view shows.
    std::string shownText(UIView& input);
    // Where in the field's text the part it shows begins: 0 when it shows the text's start.
    int firstShownCharacter(UITextField& field);
    // The parts of the navigation bar (back button, title, right button) or of the shown sheet
    // (title, buttons) that a user cannot see whole: cut by the window's or a parent's edge, lying
    // over another part, or with text running past their edge.
    std::vector<std::string> barPartsNotSeenWhole();
    std::vector<std::string> sheetPartsNotSeenWhole();

    // The name of the newest animation now moving the view, or empty when it stands still.
    static std::string runningAnimation(UIView& view);

    // The sheet on top of the screen, or null when none shows.
    UIActionSheet* visibleSheet();
    // The titles of its buttons as drawn.
    std::vector<std::string> sheetButtonTitles();
    void chooseSheetButton(int index);

    const std::vector<std::string>& openedURLs() const { return opener_->opened; }
    std::filesystem::path defaultsFolder() const { return folder_->folder(); }

public:
    static void processEvents();

private:
    // How failures name a view: its outlet on the top screen, else its title or class.
    std::string nameOf(UIView& view);

    std::unique_ptr<PrivateDefaultsFolder> folder_;
    std::shared_ptr<RecordingURLOpener> opener_;
    UIUserInterfaceIdiom idiom_ = UIUserInterfaceIdiom::Phone;
    std::vector<std::string> arguments_;
    bool launched_ = false;
};
