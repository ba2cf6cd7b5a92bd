/*
 * Drives the tablet main screen end to end through a launched application, and checks the screen,
 * the saved records and the opened links together. A test fills the form through the fixture's
 * helpers, taps a button, then reads results from the text fields and, separately, from the
 * information managers. Outlets are looked up again by name at nearly every step, because a
 * relaunch or an unloaded view replaces the objects behind them. The fixture launches in SetUp, so
 * a test that needs another language must quit before it launches again. Tests that turn the
 * device begin from the portrait state of a fresh launch.
 */
#include <typeinfo>

#include "converter/PreDyViewPadController.h"
#include "converter/PreHrViewPadController.h"
#include "converter/PreMiViewPadController.h"
#include "converter/PreViewPadController.h"
#include "converter/PreYrViewPadController.h"
#include "converter/RootViewController_iPad.h"
#include "model/FR4InformationManager.h"
#include "model/FormInformationManager.h"
#include "platform/links/OutgoingLinks.h"
#include "platform/uikit/UINavigationItem.h"
#include <QTest>

#include "platform/qt/QtBackend.h"
#include "platform/uikit/UIWindow.h"
#include "tests/support/AppFixture.h"
#include "tests/support/Banners.h"

namespace {
using Texts = std::array<std::string, 4>;

// SetUp leaves a running tablet application with the main screen on top. The helpers fetch
// controls at the time of the call, so they also work after relaunch(), but a reference kept from
// before it must not be used.
class TabletMainScreen : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch(UIUserInterfaceIdiom::Pad);
    }

    UITextView& note() { return outlet<UITextView>("mapQueryField"); }
    UITextField& field(const std::string& name) { return outlet<UITextField>(name); }
    // Reads four fields into one array, so that a failed comparison prints the whole row. Results
    // and unit labels share the order base, milli, micro, nano: 12 entered with the milli prefix
    // reads 0.012, 12, 12000, 1.2e+07.
    Texts texts(const std::array<const char*, 4>& names) {
        return {field(names[0]).text(), field(names[1]).text(), field(names[2]).text(), field(names[3]).text()};
    }
    Texts results() { return texts({"resultField", "mresultField", "uresultField", "nresultField"}); }
    Texts labels() { return texts({"resultpField", "mresultpField", "uresultpField", "nresultpField"}); }

    // Fills the form and taps "=", which both computes the results and saves the form. Typing adds
    // to the text already in a field, so the call expects empty fields. prefix and timeUnit are
    // segment indexes: 2 and 2 mean "m" and "/h", and time unit 3 means "/d".
    void convert(const std::string& value, const std::string& noteText, int prefix, int timeUnit) {
        type(field("telNumberField"), value);
        type(note(), noteText);
        select(outlet<UISegmentedControl>("mailTypeField"), prefix);
        select(outlet<UISegmentedControl>("preTypeField"), timeUnit);
        tap(button("="));
    }
    UIButton& rateButton(const char* name) { return outlet<UIButton>(name); }
    // Reads a new copy of the record from the manager, so that an expectation sees what was saved
    // and not what the text fields happen to show.
    static std::shared_ptr<FormInformation> storedForm() {
        return FormInformationManager::instance().newLoadedFormInformation();
    }
};
}  // namespace

// The time unit is left untouched here, so the "/h" labels also show the unit that a first launch
// starts with.
TEST_F(TabletMainScreen, ConvertsLikeThePhoneWithAMultiLineNote) {
    type(field("telNumberField"), "12");
    type(note(), "first");
    pressReturn(note());
    type(note(), "second");
    EXPECT_TRUE(note().isFirstResponder()) << "the return key in the note starts a new line";
    select(outlet<UISegmentedControl>("mailTypeField"), 2);
    // Before this tap the note holds the keyboard. The conversion has to take it away, which the
    // next expectation checks.
    tap(button("="));
    EXPECT_FALSE(note().isFirstResponder());
    EXPECT_EQ(results(), (Texts{"0.012", "12", "12000", "1.2e+07"}));
    EXPECT_EQ(labels(), (Texts{"/h", "/h", "/h", "/h"}));
    EXPECT_EQ(storedForm()->mapQuery(), "first\nsecond");
    auto recents = FR4InformationManager::instance().newLoadedFR4Information();
    EXPECT_EQ(recents->recent1(), "12");
    EXPECT_EQ(recents->recent1m(), "first\nsecond");

    // After the relaunch nothing is typed or tapped before the checks, so the note and the results
    // must come from what "=" saved.
    relaunch();
    EXPECT_EQ(note().text(), "first\nsecond");
    EXPECT_EQ(results(), (Texts{"0.012", "12", "12000", "1.2e+07"}));
    type(note(), "!");
    EXPECT_EQ(note().text(), "first\nsecond!") << "typing goes on after the restored note";
}

// Follows the same two texts through drawing, the saved form, the recents, the mail link and a
// relaunch. A step that changed the encoding or cut a character would break one of the
// comparisons.
TEST_F(TabletMainScreen, TextsOfAnyScriptAreDrawnStoredAndMailedAsTyped) {
    const std::string value = "1.5\u03bc\u653e\u5c04\U0001F600";
    // The note mixes a line break, two scripts, an emoji built from two code points and HTML
    // markup. The markup must appear as plain characters, not as a bold ampersand.
    const std::string noteText = "\u03bcSv/h\n\u6771\u4eac \U0001F44D\U0001F3FD <b>&</b>";
    convert(value, noteText, 2, 2);
    EXPECT_EQ(shownText(field("telNumberField")), value);
    EXPECT_EQ(shownText(note()), noteText);
    EXPECT_EQ(storedForm()->telNumber(), value);
    EXPECT_EQ(storedForm()->mapQuery(), noteText);
    EXPECT_EQ(FR4InformationManager::instance().newLoadedFR4Information()->recent1m(), noteText);
    tapRightBarButton();
    chooseSheetButton(0);
    ASSERT_EQ(openedURLs().size(), 1u);
    // The subject is the value, the prefix and unit chosen by indexes 2 and 2, then the note, all
    // escaped for a link. The comparison stops at "&body=", so the body is not checked here.
    EXPECT_TRUE(openedURLs()[0].starts_with("mailto:?subject=" + escapeForMailLink(value + "m /h : " + noteText) +
                                            "&body="))
        << openedURLs()[0];

    relaunch();
    EXPECT_EQ(shownText(field("telNumberField")), value);
    EXPECT_EQ(shownText(note()), noteText);
}

// The expected frames are listed in the order of names, so entry i of either table belongs to
// button i. In landscape the buttons form one column with a step of 61 points (336, 397, 458, 519,
// 580). In portrait they form a row of three at y 725 and a row of two at y 843.
TEST_F(TabletMainScreen, LaysTheRateButtonsOutForTheOrientation) {
    const char* names[] = {"psButton", "pmButton", "phButton", "pdButton", "pyButton"};
    const CGRect landscape[] = {CGRectMake(830, 336, 150, 50), CGRectMake(830, 397, 150, 50),
                                CGRectMake(830, 458, 150, 50), CGRectMake(830, 519, 150, 50),
                                CGRectMake(830, 580, 150, 50)};
    const CGRect portrait[] = {CGRectMake(20, 725, 200, 80), CGRectMake(282, 725, 200, 80),
                               CGRectMake(548, 725, 200, 80), CGRectMake(136, 843, 200, 80),
                               CGRectMake(426, 843, 200, 80)};
    // The order alternates landscape and portrait, so each turn has to move the buttons. Two
    // landscape turns in a row would also pass if the second one did no layout.
    for (auto orientation : {UIInterfaceOrientationLandscapeRight, UIInterfaceOrientationPortrait,
                             UIInterfaceOrientationLandscapeLeft, UIInterfaceOrientationPortraitUpsideDown}) {
        SCOPED_TRACE(orientation);
        ASSERT_TRUE(application().rotateToInterfaceOrientation(orientation));
        bool isLandscape = orientation == UIInterfaceOrientationLandscapeRight ||
                           orientation == UIInterfaceOrientationLandscapeLeft;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(rateButton(names[i]).frame(), isLandscape ? landscape[i] : portrait[i]);
    }
}

TEST_F(TabletMainScreen, SetsUpLikeThePhoneWithoutStylingTheSegments) {
    EXPECT_EQ(title(), "Quorvane");
    EXPECT_EQ(outlet<UISegmentedControl>("mailTypeField").segmentedControlStyle(), UISegmentedControlStylePlain);
    EXPECT_EQ(outlet<UISegmentedControl>("preTypeField").segmentedControlStyle(), UISegmentedControlStylePlain);
    EXPECT_EQ(note().keyboardAppearance(), UIKeyboardAppearanceAlert);
    // The delegate is stored as a UITextViewDelegate pointer, while the navigation stack gives a
    // UIViewController pointer. The dynamic_cast crosses to the delegate base of the same object,
    // so the two addresses can be compared.
    EXPECT_EQ(note().delegate(), dynamic_cast<UITextViewDelegate*>(navigation().topViewController()));
    EXPECT_FALSE(outlet<UILabel>("intEnLabel").isHidden());
    EXPECT_TRUE(outlet<UILabel>("intJpLabel").isHidden());
    type(field("searchQueryField"), "x");
    pressReturn(field("searchQueryField"));
    EXPECT_FALSE(field("searchQueryField").isFirstResponder());

    // The run started by SetUp has to end first, because the language is passed as a launch
    // argument.
    quit();
    launch(UIUserInterfaceIdiom::Pad, {"-AppleLanguages", "(ja)"});
    EXPECT_TRUE(outlet<UILabel>("intEnLabel").isHidden());
    EXPECT_FALSE(outlet<UILabel>("intJpLabel").isHidden());
    tapRightBarButton();
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"値をメールで送信", "都内の環境放射線量(Link)",
                                                             "シーベルト - Wikipedia", "SI接頭辞(一覧) - Wikipedia",
                                                             "浮動小数点表記 - Weblio", "Cancel"}));
    // Index 5 is "Cancel", after the five actions at 0 to 4. The sheet is closed this way before
    // the Clear button opens the next one.
    chooseSheetButton(5);
    tap(button("Clear"));
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"Clear", "キャンセル", "Cancel"}));
    chooseSheetButton(2);
}

// Covers the root with a rate screen, turns the device, then sends a memory warning so that the
// covered view is dropped. Going back must build the view again, connect its outlets, fill in the
// results and lay the buttons out for landscape, although no turn happens after the reload.
TEST_F(TabletMainScreen, AnUnloadedViewComesBackWithItsButtonsLaidOut) {
    convert("12", "a", 2, 2);
    // Taken before the push, because afterwards topViewController() is the rate screen. The
    // controller stays on the stack, so the pointer outlives its unloaded view.
    UIViewController* root = navigation().topViewController();
    tap(rateButton("pdButton"));
    ASSERT_TRUE(application().rotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft));
    application().didReceiveMemoryWarning();
    ASSERT_FALSE(root->isViewLoaded());
    // Outlets must be cleared with the view. One that stayed set would keep pointing into the
    // dropped view tree.
    EXPECT_EQ(root->outletNamed("psButton"), nullptr);
    EXPECT_EQ(root->outletNamed("mapQueryField"), nullptr);
    tapBack();
    EXPECT_EQ(rateButton("pyButton").frame(), CGRectMake(830, 580, 150, 50));
    EXPECT_EQ(results(), (Texts{"0.012", "12", "12000", "1.2e+07"}));
}

// Here the covered view stays loaded but misses the turn. The buttons and the banner size must
// therefore be brought up to date when the view appears, not just when the device turns or the
// view loads.
TEST_F(TabletMainScreen, ComingIntoViewInLandscapeLaysTheButtonsOutBeforeAnyTurn) {
    tap(rateButton("psButton"));
    ASSERT_TRUE(application().rotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft));
    tapBack();
    EXPECT_EQ(rateButton("pyButton").frame(), CGRectMake(830, 580, 150, 50));
    auto& ad = *subviewsOfClass<ADBannerView>(*navigation().topViewController()->view()).at(0);
    EXPECT_EQ(ad.currentContentSizeIdentifier(), ADBannerContentSizeIdentifierLandscape);
}

// The table ties each button to the class and the layout it must push. The type_info references
// stay valid because typeid results live until the program ends.
TEST_F(TabletMainScreen, RateButtonsPushTheTabletRateScreens) {
    struct Case {
        const char* button;
        const std::type_info& screen;
        const char* layout;
    } cases[] = {
        {"psButton", typeid(PreViewPadController), "PreViewPad"},
        {"pmButton", typeid(PreMiViewPadController), "PreMiViewPad"},
        {"phButton", typeid(PreHrViewPadController), "PreHrViewPad"},
        {"pdButton", typeid(PreDyViewPadController), "PreDyViewPad"},
        {"pyButton", typeid(PreYrViewPadController), "PreYrViewPad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        UITextField& value = field("telNumberField");
        // Typing gives the field the keyboard again in each round, so the check after the tap
        // proves that pushing a screen takes it away.
        type(value, "1");
        tap(rateButton(c.button));
        EXPECT_FALSE(value.isFirstResponder());
        ASSERT_EQ(navigation().viewControllers().size(), 2u);
        UIViewController* top = navigation().topViewController();
        // typeid on the dereferenced pointer gives the class of the actual object, so a screen of
        // the phone family or a shared base class would fail here.
        EXPECT_EQ(typeid(*top), c.screen);
        EXPECT_EQ(top->nibName(), c.layout);
        EXPECT_EQ(backButtonTitle(), "Top");
        tapBack();
        // The stack must be back to the root alone before the next round, since the next button is
        // looked up on the main screen.
        ASSERT_EQ(navigation().viewControllers().size(), 1u);
    }
}

TEST_F(TabletMainScreen, SendSheetIsTitledInBothLanguagesAndHangsFromTheActionButton) {
    for (const char* languages : {"(en)", "(ja)"}) {
        SCOPED_TRACE(languages);
        relaunch();
        quit();
        launch(UIUserInterfaceIdiom::Pad, {"-AppleLanguages", languages});
        tapRightBarButton();
        UIActionSheet* sheet = visibleSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->title(), "Select action");
        // The two sheets of this screen carry different tags: 98 for this one and 99 for the Clear
        // sheet.
        EXPECT_EQ(sheet->tag(), 98);
        EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleAutomatic);
        // The sheet must be anchored to the very bar button item of the screen on top, so the
        // comparison is by address.
        EXPECT_EQ(sheet->anchorItem(), navigation().topViewController()->navigationItem()->rightBarButtonItem());
        EXPECT_EQ(sheet->buttonTitleAtIndex(0),
                  std::string(languages) == "(ja)" ? "値をメールで送信" : "Send Email");
        // Five actions take indexes 0 to 4, which puts Cancel at 5. Choosing it must open no link.
        EXPECT_EQ(sheet->cancelButtonIndex(), 5);
        chooseSheetButton(5);
        EXPECT_TRUE(openedURLs().empty());
    }
}

// button is the index in the send sheet, where 0 is the mail action and 1 to 4 are links. The
// expected links are compared as exact strings, including the percent escapes in the paths and the
// dot escapes after the "#".
TEST_F(TabletMainScreen, ReferencePagesAreTheDesktopPages) {
    struct Case {
        const char* languages;
        int button;
        const char* link;
    } cases[] = {
        {"(en)", 4, "http://en.wikipedia.org/wiki/Scientific_notation#E_notation"},
        {"(en)", 2, "http://en.wikipedia.org/wiki/Sievert#SI_multiples_and_conversions"},
        {"(en)", 3, "http://en.wikipedia.org/wiki/SI_prefix#List_of_SI_prefixes"},
        {"(en)", 1, "http://ftp.jaist.ac.jp/pub/emergency/monitoring.tokyo-eiken.go.jp/monitoring/past_data.html"},
        {"(ja)", 4, "http://www.weblio.jp/content/%E6%B5%AE%E5%8B%95%E5%B0%8F%E6%95%B0%E7%82%B9%E8%A1%A8%E8%A8%98"},
        {"(ja)", 2,
         "http://ja.wikipedia.org/wiki/%E3%82%B7%E3%83%BC%E3%83%99%E3%83%AB%E3%83%88"
         "#.E6.AF.8E.E6.99.82.E3.82.B7.E3.83.BC.E3.83.99.E3.83.AB.E3.83.88"},
        {"(ja)", 3, "http://ja.wikipedia.org/wiki/SI%E6%8E%A5%E9%A0%AD%E8%BE%9E#.E4.B8.80.E8.A6.A7"},
    };
    // Each case starts its own run with its own language and ends it, so the run from SetUp must
    // be closed before the loop.
    quit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        launch(UIUserInterfaceIdiom::Pad, {"-AppleLanguages", c.languages});
        // The test counts from the number of links already opened, so it does not depend on
        // whether the list is emptied between runs.
        std::size_t before = openedURLs().size();
        tapRightBarButton();
        chooseSheetButton(c.button);
        ASSERT_EQ(openedURLs().size(), before + 1);
        EXPECT_EQ(openedURLs().back(), c.link);
        quit();
    }
}

// Clear empties the texts in the form and on the screen and saves that state at once. The chosen
// prefix and time unit and the list of recent values must survive it.
TEST_F(TabletMainScreen, ClearEmptiesAndSavesTheFormKeepingTheSegmentsAndRecents) {
    convert("12", "abc", 2, 3);
    // Read before the Clear, to have something to compare with after it.
    auto recentsBefore = FR4InformationManager::instance().newLoadedFR4Information();
    tap(button("Clear"));
    UIActionSheet* sheet = visibleSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"Clear", "Cancel", "Cancel"}));
    EXPECT_EQ(sheet->tag(), 99);
    EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleAutomatic);
    chooseSheetButton(0);

    EXPECT_EQ(note().text(), "");
    for (const char* name : {"mailAddressField", "telNumberField", "searchQueryField"}) EXPECT_EQ(field(name).text(), "");
    EXPECT_EQ(results(), (Texts{"", "", "", ""}));
    // The unit labels go blank now, although the saved time unit is still 3. They return as "/d"
    // after the relaunch at the end of this test.
    EXPECT_EQ(labels(), (Texts{"", "", "", ""}));
    EXPECT_EQ(outlet<UISegmentedControl>("mailTypeField").selectedSegmentIndex(), 2);
    EXPECT_EQ(outlet<UISegmentedControl>("preTypeField").selectedSegmentIndex(), 3);
    auto form = storedForm();
    EXPECT_EQ(form->telNumber(), "");
    EXPECT_EQ(form->mapQuery(), "");
    EXPECT_EQ(form->mailAddress(), "");
    EXPECT_EQ(form->searchQuery(), "");
    EXPECT_EQ(form->mailType(), "2");
    EXPECT_EQ(form->preType(), "3");
    EXPECT_EQ(FR4InformationManager::instance().newLoadedFR4Information()->recent1(), recentsBefore->recent1());

    // A second sheet reports the result. It has no delegate, so its OK button does nothing beyond
    // closing it, and -1 means that no button is marked as destructive.
    UIActionSheet* done = visibleSheet();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->title(), "Done");
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(done->destructiveButtonIndex(), -1);
    EXPECT_EQ(done->delegate(), nullptr);
    EXPECT_EQ(done->tag(), 0);
    EXPECT_EQ(done->actionSheetStyle(), UIActionSheetStyleBlackTranslucent);
    chooseSheetButton(0);
    EXPECT_EQ(visibleSheet(), nullptr);

    relaunch();
    EXPECT_EQ(labels(), (Texts{"/d", "/d", "/d", "/d"}));
    EXPECT_EQ(results(), (Texts{"", "", "", ""}));
}

// The Clear sheet has two cancel entries, at 1 and 2. Either one must close it and leave both the
// field and the saved record as they were.
TEST_F(TabletMainScreen, ClearsCancelButtonsChangeNothing) {
    convert("12", "abc", 2, 3);
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        tap(button("Clear"));
        chooseSheetButton(index);
        EXPECT_EQ(visibleSheet(), nullptr);
        EXPECT_EQ(field("telNumberField").text(), "12");
        EXPECT_EQ(storedForm()->telNumber(), "12");
    }
}

// The banner waits at y 1024, just below a portrait screen that is 1024 points high. A successful
// load moves it up to 638 and a failure sends it back to 1024. The second banner must stay at its
// place through the load and the turn.
TEST_F(TabletMainScreen, IAdBannerSlidesUpFromBelowTheScreen) {
    UIView& view = *navigation().topViewController()->view();
    // Both references are taken once and used to the end, which works because this view stays on
    // screen and is not unloaded.
    ADBannerView& ad = *subviewsOfClass<ADBannerView>(view).at(0);
    SecondAdNetworkBannerView& second = *subviewsOfClass<SecondAdNetworkBannerView>(view).at(0);
    EXPECT_EQ(ad.frame(), CGRectMake(0, 1024, 768, 66));
    EXPECT_EQ(second.frame(), CGRectMake(448, 355, 300, 250));
    EXPECT_EQ(second.adUnitID(), BuildSettings::adUnitPad);
    ad.adDidLoad();
    EXPECT_EQ(ad.frame(), CGRectMake(0, 638, 768, 66));
    EXPECT_EQ(second.frame(), CGRectMake(448, 355, 300, 250));
    ASSERT_TRUE(application().rotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft));
    EXPECT_EQ(ad.currentContentSizeIdentifier(), ADBannerContentSizeIdentifierLandscape);
    EXPECT_EQ(second.frame(), CGRectMake(448, 355, 300, 250));
    ad.adDidFail();
    EXPECT_EQ(ad.frame().y, 1024);
}

// The key presses go to the native text widgets, where Ctrl with an arrow normally moves the
// cursor by a word. The turn must win over that editing key and leave the text unchanged.
TEST_F(TabletMainScreen, TurnKeysWorkWhileTheKeyboardIsUp) {
    type(field("telNumberField"), "12");
    QTest::keyClick(QtBackend::widgetFor(field("telNumberField")), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(application().statusBarOrientation(), UIInterfaceOrientationLandscapeLeft);
    EXPECT_EQ(application().keyWindow()->frame(), CGRectMake(0, 0, 1024, 768));
    // From landscape left, the right key turns the device back to portrait. It is sent to the note
    // this time, so both kinds of text widget are covered.
    QTest::keyClick(QtBackend::widgetFor(note()), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(application().statusBarOrientation(), UIInterfaceOrientationPortrait);
    EXPECT_EQ(field("telNumberField").text(), "12");
}

// The sheet opens in portrait and must be resized with the window, from 768 by 1024 to 1024 by
// 768. Otherwise a part of the screen beneath it would be left uncovered.
TEST_F(TabletMainScreen, ASheetOnScreenStillCoversTheWindowAfterATurn) {
    tap(button("Clear"));
    ASSERT_TRUE(application().rotateToInterfaceOrientation(UIInterfaceOrientationLandscapeRight));
    EXPECT_EQ(visibleSheet()->frame(), CGRectMake(0, 0, 1024, 768));
    chooseSheetButton(2);
    EXPECT_EQ(visibleSheet(), nullptr);
}
