/*
 * Drives the tablet's favorites and recents screen from the main screen and checks it on two
 * sides: the eighteen texts in its controls and the eighteen in the stored record. Both are read
 * into arrays of the same order, so one comparison shows whether an operation changed the screen,
 * the store, both or neither. Tests usually store a record, open the screen, type something
 * unsaved and then operate a button, a sheet or a turn. The record has to be stored before the
 * screen opens, since opening is what loads it. The last tests follow the banners, the unloading
 * of the view and the cutting of a long sheet title.
 */
#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "converter/RootViewController_iPad.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationItem.h"
#include "saved/Lower4ViewPadController.h"
#include "tests/saved/FavoritesTexts.h"
#include "tests/saved/SavedScreenFixture.h"

namespace {
constexpr std::size_t noteIndex = 9;  // the notes follow the nine values

// The sample with a note of two lines in recent 3 and in favorite 1.
const Texts twoLines = with(sample, {{"recent3mField", "line one\nline two"}, {"favorite1mField", "first\nsecond"}});

class TabletFavoritesScreen : public SavedScreenFixture {
protected:
    // The application already runs as a tablet when a test body starts, so a test that needs other
    // launch arguments must quit first.
    void SetUp() override {
        SavedScreenFixture::SetUp();
        launch(UIUserInterfaceIdiom::Pad);
    }

    // The screen as the tablet's main screen opens it.
    Lower4ViewPadController& open() {
        tap(button("Favorites & Recents"));
        return screen<Lower4ViewPadController>();
    }

    UITextField& field(const std::string& name) { return outlet<UITextField>(name); }
    UITextView& noteView(const std::string& name) { return outlet<UITextView>(name); }
    // The index is a position in properties: 8 is recent5Field, a one-line text field, and 9 is
    // favorite1mField, a text view. Asking for the wrong kind of control is avoided by this split
    // alone.
    const std::string& text(std::size_t index) {
        const char* name = properties[index].field;
        return index < noteIndex ? field(name).text() : noteView(name).text();
    }
    Texts shown() {
        Texts texts;
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = text(i);
        return texts;
    }

    // "Done" or "Saved Favorites": one plain "OK", no delegate; touching it only closes it.
    void expectConfirmation(const std::string& title) {
        // Expects the confirmation to be showing already and leaves it closed. Store and screen
        // are captured just before the touch, so the caller's own changes don't count, only what
        // OK itself would do.
        UIActionSheet* sheet = visibleSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->title(), title);
        EXPECT_EQ(sheetButtonTitles(), std::vector<std::string>{"OK"});
        EXPECT_EQ(sheet->destructiveButtonIndex(), -1);
        EXPECT_EQ(sheet->cancelButtonIndex(), -1);
        EXPECT_EQ(sheet->delegate(), nullptr);
        EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleBlackTranslucent);
        const Texts before = stored();
        const Texts onScreen = shown();
        chooseSheetButton(0);
        EXPECT_EQ(visibleSheet(), nullptr);
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(shown(), onScreen);
    }
};
}  // namespace

TEST_F(TabletFavoritesScreen, OpensFromTheMainScreenWithTheStoredRecordAndMultiLineNotes) {
    store(twoLines);
    Lower4ViewPadController& screen = open();
    EXPECT_EQ(title(), "Favorites & Recents");
    EXPECT_EQ(backButtonTitle(), "Top");
    UIBarButtonItem* action = screen.navigationItem()->rightBarButtonItem();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->systemItem(), UIBarButtonSystemItemAction);
    EXPECT_EQ(action->target(), &screen);
    EXPECT_EQ(shown(), twoLines);
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const std::string name = properties[i].field;
        SCOPED_TRACE(name);
        // Note names such as "favorite1mField" start with "favorite" too, so the one test serves
        // values and notes.
        const bool favorite = name.starts_with("favorite");
        if (i < noteIndex) {
            EXPECT_EQ(field(name).delegate(), static_cast<UITextFieldDelegate*>(&screen));
            EXPECT_EQ(field(name).keyboardAppearance(), favorite ? UIKeyboardAppearanceAlert : UIKeyboardAppearanceDefault);
        } else {
            EXPECT_EQ(noteView(name).delegate(), static_cast<UITextViewDelegate*>(&screen));
            EXPECT_EQ(noteView(name).keyboardAppearance(),
                      favorite ? UIKeyboardAppearanceAlert : UIKeyboardAppearanceDefault);
        }
    }
}

TEST_F(TabletFavoritesScreen, LayoutShowsEveryControlInBothOrientationsClearOfTheBanners) {
    // The portrait banner starts at y 715 and the landscape one at x 724, while controls must end
    // by y 680 and x 640. Controls within those limits therefore miss both places.
    expectTabletLayoutClearOf(*open().view(), CGRectMake(227, 715, 300, 250), CGRectMake(724, 324, 300, 250));
}

TEST_F(TabletFavoritesScreen, ATwoLineNoteTitlesItsRecentsSheetAndIsCopiedAndStoredWhole) {
    store(twoLines);
    open();
    type(field("favorite4Field"), "7");  // unsaved, stored with the copy
    tap(button("Rec 3"));
    // The title is the value, two spaces and the note with its line break kept; the next check
    // covers the text as drawn.
    EXPECT_EQ(visibleSheet()->title(), "23  line one\nline two");
    EXPECT_EQ(drawnSheetTitle().text, "23  line one\nline two");
    EXPECT_EQ(visibleSheet()->tag(), 23);
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"\uff0b Favorite 1", "\uff0b Favorite 2",
                                                             "\uff0b Favorite 3", "\uff0b Favorite 4",
                                                             "\u2190 Overwrite Top", "Cancel"}));
    // Index 1 is Favorite 2, which takes both the value 23 and the two-line note of recent 3.
    chooseSheetButton(1);
    // Typing appends to what a field holds, so the 7 typed after 14 gives 147. It reaches the
    // store because the copy saves the whole screen, not just the favorite it fills.
    const Texts expected =
        with(twoLines, {{"favorite2Field", "23"}, {"favorite2mField", "line one\nline two"}, {"favorite4Field", "147"}});
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(stored()[indexOf("favorite2mField")], "line one\nline two");
    expectConfirmation("Done");
}

TEST_F(TabletFavoritesScreen, AFavoriteWithATwoLineNoteGoesToTheMainFormWhole) {
    store(twoLines);
    storeForm();
    open();
    tap(button("Fav 1"));
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"Top \u2190 Favorite 1", "Cancel"}));
    // Choosing this returns to the main screen without a tap on the back button.
    chooseSheetButton(0);
    ASSERT_TRUE(isBackOnTheRoot());
    auto form = FormInformationManager::instance().newLoadedFormInformation();
    EXPECT_EQ(form->telNumber(), "11");
    EXPECT_EQ(form->mapQuery(), "first\nsecond");
    // storeForm set this to 3; the favorite replaces the number and the note and leaves this text
    // as it was.
    EXPECT_EQ(form->preType(), "3");
    EXPECT_EQ(outlet<UITextView>("mapQueryField").text(), "first\nsecond");
    // Sending a favorite to the form leaves the record of favorites and recents alone.
    EXPECT_EQ(stored(), twoLines);
}

TEST_F(TabletFavoritesScreen, TheSendSheetHangsFromTheActionButtonAndItsTagReachesTheDispatch) {
    struct Case {
        int index;
        std::string subject, body;
    } cases[] = {
        {1, "Recents - Quorvane", "1 : 21 rec 1<br>2 : 22 rec 2 \u03bcSv/h<br>3 : 23 line one\nline two<br>4 : 24 rec 4<br>"},
        {0, "Favorites - Quorvane", "1 : 11 first\nsecond<br>2 : 12 fav 2<br>3 : 13 fav 3<br>4 : 14! fav 4<br>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        // Stored anew in each pass, because sending saves the typed "!". Without this the second
        // pass would start from "14!" and mail "14!!".
        store(twoLines);
        Lower4ViewPadController& screen = open();
        type(field("favorite4Field"), "!");
        const Texts onScreen = shown();
        const std::size_t before = openedURLs().size();

        tapRightBarButton();
        UIActionSheet* sheet = visibleSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->title(), "Select action");
        EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"Send Favorites", "Send Recents", "Cancel"}));
        EXPECT_EQ(sheet->anchorItem(), screen.navigationItem()->rightBarButtonItem());
        EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleAutomatic);
        EXPECT_EQ(sheet->tag(), 98);
        EXPECT_EQ(sheet->delegate(), static_cast<UIActionSheetDelegate*>(&screen));
        // The index reaches the screen together with tag 98, and the mail is built from the texts
        // on screen: favorite 4 goes out as "14!" though nobody pressed Save.
        chooseSheetButton(c.index);

        ASSERT_EQ(openedURLs().size(), before + 1);
        EXPECT_EQ(openedURLs().back(), mailLink("", c.subject, c.body));
        EXPECT_NE(openedURLs().back().find("%0A"), std::string::npos) << "the line break is escaped";
        // Sending also saves the whole screen, even when the mail holds just the recents.
        EXPECT_EQ(stored(), onScreen);
        // Back to the main screen, where the next pass finds the button that open() taps.
        tapBack();
    }
    store(sample);
    open();
    tapRightBarButton();
    chooseSheetButton(2);
    // Two links are those of the two passes above; Cancel adds none.
    EXPECT_EQ(openedURLs().size(), 2u);
    EXPECT_EQ(stored(), sample);
}

TEST_F(TabletFavoritesScreen, TheResetSheetsSecondCancelAndItsCancelButtonChangeNothing) {
    store(sample);
    Lower4ViewPadController& screen = open();
    // The screen now shows 115 while the store keeps 11, so the loop would notice a save as well
    // as a reload.
    type(field("favorite1Field"), "5");
    const Texts onScreen = shown();
    // Index 3 is an ordinary button that happens to be titled Cancel, and index 4 is the sheet's
    // real cancel button. They arrive as different indexes, so each needs its own handling to do
    // nothing.
    for (int index : {3, 4}) {
        SCOPED_TRACE(index);
        tap(button("Reset"));
        UIActionSheet* sheet = visibleSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->title(), "Select action");
        EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"Reset (Delete All)", "Delete Favorites",
                                                                 "Delete Recents", "Cancel", "Cancel"}));
        EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
        EXPECT_EQ(sheet->cancelButtonIndex(), 4);
        EXPECT_EQ(sheet->tag(), 99);
        EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleBlackTranslucent);
        EXPECT_EQ(sheet->anchorItem(), nullptr);
        EXPECT_EQ(sheet->delegate(), static_cast<UIActionSheetDelegate*>(&screen));
        chooseSheetButton(index);
        EXPECT_EQ(visibleSheet(), nullptr);
        EXPECT_EQ(shown(), onScreen);
        EXPECT_EQ(stored(), sample);
    }

    tap(button("Reset"));
    chooseSheetButton(0);
    // Deleting all empties the screen and the store at once, with no need for Save.
    EXPECT_EQ(shown(), Texts{});
    EXPECT_EQ(stored(), Texts{});
    expectConfirmation("Done");
}

TEST_F(TabletFavoritesScreen, SaveStoresEveryTextOnScreenAndConfirmsWithAPlainOK) {
    // The note starts empty so that the typed lines are its whole text; otherwise they would
    // follow "rec 2".
    store(with(sample, {{"recent2mField", ""}}));
    open();
    type(noteView("recent2mField"), "first");
    pressReturn(noteView("recent2mField"));
    type(noteView("recent2mField"), "second");
    const Texts expected = with(sample, {{"recent2mField", "first\nsecond"}});
    tap(button("Save"));
    EXPECT_EQ(stored(), expected);
    expectConfirmation("Saved Favorites");
}

TEST_F(TabletFavoritesScreen, LooksUpTheConfirmationsOKAndTheResetSheetsSecondCancel) {
    // SetUp has launched the application without a language, and the argument counts from a new
    // launch.
    quit();
    launch(UIUserInterfaceIdiom::Pad, {"-AppleLanguages", "(ja)"});
    open();
    tap(button("Reset"));
    // With Japanese first, the two Cancel buttons differ: the ordinary one at index 3 is
    // translated, while the cancel button and the reset title stay in English.
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"Reset (Delete All)", "お気に入りを削除", "履歴を削除",
                                                             "キャンセル", "Cancel"}));
    chooseSheetButton(3);
    tapRightBarButton();
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"お気に入りを送信", "履歴を送信", "Cancel"}));
    // The send sheet has to be closed before Save can show its confirmation.
    chooseSheetButton(2);
    tap(button("Save"));
    EXPECT_EQ(visibleSheet()->title(), "Saved Favorites");
    EXPECT_EQ(visibleSheet()->destructiveButtonIndex(), -1);
}

TEST_F(TabletFavoritesScreen, AcceptsEveryOrientationAndTurningSavesAndReloadsNothing) {
    store(sample);
    Lower4ViewPadController& screen = open();
    type(field("favorite2Field"), "9");
    type(noteView("recent1mField"), " edited");
    const Texts onScreen = shown();
    // No orientation repeats the one before it, so each pass after the first is a real turn.
    for (auto orientation : {UIInterfaceOrientationLandscapeRight, UIInterfaceOrientationPortraitUpsideDown,
                             UIInterfaceOrientationLandscapeLeft, UIInterfaceOrientationPortrait}) {
        SCOPED_TRACE(orientation);
        EXPECT_TRUE(screen.shouldAutorotateToInterfaceOrientation(orientation));
        // The emptied store catches both mistakes: a reload during the turn would blank the
        // screen, and a save would fill the store again.
        store(Texts{});
        ASSERT_TRUE(application().rotateToInterfaceOrientation(orientation));
        EXPECT_EQ(shown(), onScreen);
        EXPECT_EQ(stored(), Texts{});
    }
}

TEST_F(TabletFavoritesScreen, ReturnClosesAValueFieldsKeyboardButStartsANewLineInANote) {
    store(with(sample, {{"favorite3mField", ""}}));
    open();
    type(field("recent2Field"), "x");
    pressReturn(field("recent2Field"));
    // Losing first responder status is what closes the keyboard.
    EXPECT_FALSE(field("recent2Field").isFirstResponder());

    type(noteView("favorite3mField"), "a");
    pressReturn(noteView("favorite3mField"));
    type(noteView("favorite3mField"), "b");
    EXPECT_TRUE(noteView("favorite3mField").isFirstResponder());
    EXPECT_EQ(noteView("favorite3mField").text(), "a\nb");
    // Neither Return saves: the store still lacks the typed x and both lines of the note.
    EXPECT_EQ(stored(), with(sample, {{"favorite3mField", ""}}));
}

TEST_F(TabletFavoritesScreen, OperationsCloseOnlyTheFavoritesKeyboardsAndARecentsNoteKeepsItsKeyboard) {
    store(with(sample, {{"favorite2mField", ""}}));
    open();
    type(noteView("favorite2mField"), "!");
    tap(button("Rec 5"));
    EXPECT_TRUE(noteView("favorite2mField").isFirstResponder()) << "opening a sheet closes no keyboard";
    // Index 0 copies recent 5 to favorite 1. It is this choice, not the opening of the sheet, that
    // closes the favorite note's keyboard.
    chooseSheetButton(0);
    EXPECT_FALSE(noteView("favorite2mField").isFirstResponder());
    // Touches OK on the confirmation that the copy brought up, so that Reset can open its own
    // sheet.
    chooseSheetButton(0);

    type(noteView("recent4mField"), "?");
    tap(button("Reset"));
    // Index 2 deletes the recents. The note being edited loses its text, "?" included, but keeps
    // its keyboard.
    chooseSheetButton(2);
    EXPECT_EQ(noteView("recent4mField").text(), "");
    EXPECT_TRUE(noteView("recent4mField").isFirstResponder());
    // Favorite 1 holds the copy of recent 5, favorite 2 keeps the "!" saved along with that copy,
    // and the recents' values and notes are all empty.
    EXPECT_EQ(stored(), emptied(with(sample, {{"favorite1Field", "25"}, {"favorite1mField", "rec 5"},
                                              {"favorite2mField", "!"}}),
                                "recent"));
}

TEST_F(TabletFavoritesScreen, IAdSlidesDownFromAboveAndTheSecondBannerFollowsTheOrientation) {
    Lower4ViewPadController& screen = open();
    // This has to run before any ad loads: it expects the iAd banner still parked at y -66 and a
    // single request by the second banner. The next helper moves both.
    expectInstalledTabletBanners(screen, CGRectMake(227, 715, 300, 250), BuildSettings::adUnitPad);
    // The second banner is installed last, above everything else.
    EXPECT_EQ(screen.view()->subviews().back().get(), &second(screen));
    expectTabletBannersThroughAnAdAndTurns(screen, CGRectMake(227, 715, 300, 250), CGRectMake(724, 324, 300, 250));
}

TEST_F(TabletFavoritesScreen, OpenedInLandscapeItStartsWithTheLandscapePlacesAndLeavingDetachesIt) {
    // Turned before the screen exists, so its banners must take their places from the current
    // orientation instead of waiting for a turn.
    ASSERT_TRUE(application().rotateToInterfaceOrientation(UIInterfaceOrientationLandscapeRight));
    // Held here so the banner outlives the screen and can still be asked for its delegate after
    // the screen is gone.
    std::shared_ptr<ADBannerView> ad;
    {
        Lower4ViewPadController& screen = open();
        EXPECT_EQ(second(screen).frame(), CGRectMake(724, 324, 300, 250));
        EXPECT_EQ(adView(screen).currentContentSizeIdentifier(), ADBannerContentSizeIdentifierLandscape);
        ad = std::static_pointer_cast<ADBannerView>(adView(screen).shared_from_this());
    }
    tapBack();
    EXPECT_EQ(ad->delegate(), nullptr);
    // An ad that arrives after the screen was left finds no delegate to call. A delegate still set
    // would be a pointer to a screen that may no longer exist.
    ad->adDidLoad();
}

TEST_F(TabletFavoritesScreen, AnUnloadedViewLetsItsOutletsAndBannersGoAndReloadsTheStoredRecord) {
    store(sample);
    Lower4ViewPadController& screen = open();
    // The loaded ad makes the banner visible first; the final checks then show that a reloaded
    // view starts again with it hidden.
    adView(screen).adDidLoad();
    // A weak pointer, since a strong one would itself keep the banner alive and hide whether the
    // view let it go.
    std::weak_ptr<NSObject> oldBanner = adView(screen).shared_from_this();
    // With another screen on top this one is out of sight, so the memory warning can unload its
    // view while the controller stays on the stack.
    navigation().pushViewController(std::make_shared<UIViewController>(), true);
    processEvents();
    application().didReceiveMemoryWarning();
    processEvents();
    ASSERT_FALSE(screen.isViewLoaded());
    for (const auto& property : properties) EXPECT_EQ(screen.outletNamed(property.field), nullptr) << property.field;
    EXPECT_TRUE(oldBanner.expired());

    // The record changes while the view is unloaded, so showing it after the way back proves a
    // fresh load and not kept texts.
    store(twoLines);
    tapBack();
    EXPECT_EQ(shown(), twoLines);
    EXPECT_FALSE(screen.bannerIsVisible());
    EXPECT_EQ(adView(screen).frame().y, -66);
}

TEST_F(TabletFavoritesScreen, ALongRecentsTitleIsCutSoEveryButtonStaysInTheWindowThroughTurns) {
    // Built up to at least 2000 bytes from Greek, markup, Japanese and an emoji, so the cut has to
    // cope with characters of one to four bytes and must not read the markup as formatting.
    std::string note = "first line\n";
    while (note.size() < 2000) note += "\u03bcSv & <b>note</b> \u653e\u5c04\u7dda \U0001F600 ";
    store(with(sample, {{"recent2mField", note}}));
    open();
    tap(button("Rec 2"));
    for (auto orientation : {UIInterfaceOrientationPortrait, UIInterfaceOrientationLandscapeLeft,
                             UIInterfaceOrientationPortraitUpsideDown, UIInterfaceOrientationLandscapeRight}) {
        SCOPED_TRACE(orientation);
        application().rotateToInterfaceOrientation(orientation);
        processEvents();
        const std::string drawn = drawnSheetTitle().text;
        EXPECT_TRUE(drawn.starts_with("22  first line\n\u03bcSv & <b>note</b>")) << drawn;
        EXPECT_TRUE(drawn.ends_with("\u2026")) << drawn;
        // Three line breaks make four lines, the one after "first line" among them.
        EXPECT_LE(std::count(drawn.begin(), drawn.end(), '\n'), 3) << "at most four lines";
        // An empty list means that no part of the sheet is cut off or hidden in this orientation.
        EXPECT_EQ(sheetPartsNotSeenWhole(), std::vector<std::string>{});
    }
    // Only the drawn text is shortened: the sheet keeps the full title, and the copy to favorite 4
    // at index 3 stores the full note.
    EXPECT_EQ(visibleSheet()->title(), "22  " + note);
    chooseSheetButton(3);
    EXPECT_EQ(stored()[indexOf("favorite4mField")], note);
}
