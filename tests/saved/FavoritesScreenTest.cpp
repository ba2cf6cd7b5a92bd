/*
 * Drives the favorites and recents screen as a user does, by typing into fields, tapping buttons
 * and choosing sheet buttons, and compares the result with the stored record, the main form's
 * record and the opened links. A test usually stores a record, opens the screen, edits a field
 * without saving and then runs one operation, which shows whether that operation works from the
 * screen or from the store. Texts arrays hold the fields in the order of properties, nine values
 * and then their nine notes, so screen, store and sample compare directly. A shown sheet covers
 * the screen and must be closed before the next tap.
 */
#include <array>
#include <map>
#include <memory>
#include <string>

#include "model/FR4InformationManager.h"
#include "model/FormInformationManager.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationItem.h"
#include "saved/Lower4ViewController.h"
#include "tests/saved/FavoritesTexts.h"
#include "tests/saved/SavedScreenFixture.h"
#include "tests/support/Banners.h"

namespace {
class FavoritesScreen : public SavedScreenFixture {
protected:
    // The base class has to be set up before the application is launched. Each test then begins on
    // the root screen with the application running.
    void SetUp() override {
        SavedScreenFixture::SetUp();
        launch();
    }

    // Reads the live fields, so unsaved edits are included; stored() gives the saved record in the
    // same order.
    Texts shown() {
        Texts texts;
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = field(properties[i].field).text();
        return texts;
    }

    // Pushes a new screen at each call. The navigation stack is what keeps the screen alive, so
    // the reference must not be used after going back.
    Lower4ViewController& open() { return push<Lower4ViewController>("Lower4View"); }
    UITextField& field(const std::string& name) { return outlet<UITextField>(name); }

    // The confirmation sheet: only a destructive "OK", no delegate; touching it only closes it.
    void expectConfirmation(const std::string& title) {
        UIActionSheet* sheet = visibleSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->title(), title);
        EXPECT_EQ(sheetButtonTitles(), std::vector<std::string>{"OK"});
        EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
        EXPECT_EQ(sheet->delegate(), nullptr);
        EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleBlackTranslucent);
        // The record is taken before and after the touch to show that OK stores nothing further.
        // The sheet pointer must not be used after the touch, since a dismissed sheet is
        // destroyed.
        const Texts before = stored();
        chooseSheetButton(0);
        EXPECT_EQ(visibleSheet(), nullptr);
        EXPECT_EQ(stored(), before);
    }
};
}  // namespace

TEST_F(FavoritesScreen, ShowsTheStoredRecordOrEmptyFieldsUnderItsTitle) {
    Lower4ViewController& first = open();
    // With nothing stored yet, all eighteen fields are expected to be empty.
    EXPECT_EQ(shown(), Texts{});
    EXPECT_EQ(title(), "Favorites & Recents");
    UIBarButtonItem* action = first.navigationItem()->rightBarButtonItem();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->systemItem(), UIBarButtonSystemItemAction);
    EXPECT_EQ(action->target(), &first);
    EXPECT_EQ(action->action(), "actionSend:");
    tapBack();

    // The record is stored while no favorites screen is open, because a screen fills its fields
    // when its view loads and would not follow a later change.
    store(sample);
    Lower4ViewController& screen = open();
    EXPECT_EQ(shown(), sample);
    for (const auto& property : properties) {
        SCOPED_TRACE(property.field);
        EXPECT_EQ(field(property.field).delegate(), &screen);
        // Only the favorites' fields get the alert keyboard.
        EXPECT_EQ(field(property.field).keyboardAppearance(),
                  std::string(property.field).starts_with("favorite") ? UIKeyboardAppearanceAlert
                                                                      : UIKeyboardAppearanceDefault);
    }
}

TEST_F(FavoritesScreen, LayoutLeavesTheBannerBandAndTheBottomFree) {
    const auto& view = open().view();
    for (const auto& subview : view->subviews()) {
        // Banners are left out because the free areas checked here are meant for them.
        if (isBanner(*subview)) continue;
        const CGRect& frame = subview->frame();
        // The band from 211 to 261 must stay free: a view ends at or above it or starts at or
        // below it. A view at y 180 with height 31 ends at exactly 211 and passes. The next check
        // keeps the lowest 50 of 416 free, so no view may reach below 366.
        EXPECT_TRUE(frame.y + frame.height <= 211 || frame.y >= 261) << frame.y;
        EXPECT_LE(frame.y + frame.height, 416 - 50);
    }
}

TEST_F(FavoritesScreen, EachQuestionShowsItsTitleButtonsAndTagAndCancelDoesNothing) {
    struct Case {
        std::string button;  // empty for the action button of the navigation bar
        std::optional<std::string> title;
        std::vector<std::string> buttons;
        int tag;
        int destructiveIndex;
    };
    std::vector<Case> cases;
    for (int n = 1; n <= 4; ++n) {
        // The tags tell the sheets apart for their common delegate: 11 to 14 for favorites, 21 to
        // 25 for recents, 99 for the reset sheet and 98 for the send sheet. A destructive index of
        // -1 means that no button is destructive.
        cases.push_back({"Fav " + std::to_string(n), "Overwrite?", {"Top \u2190 Favorite " + std::to_string(n), "Cancel"}, 10 + n, -1});
    }
    for (int n = 1; n <= 5; ++n) {
        // A recent's title is its value, two spaces and its note, so the first recent of the
        // sample gives "21  rec 1".
        cases.push_back({"Rec " + std::to_string(n), sample[indexOf(value("recent", n))] + "  " + sample[indexOf(note("recent", n))],
                         {"\uff0b Favorite 1", "\uff0b Favorite 2", "\uff0b Favorite 3", "\uff0b Favorite 4",
                          "\u2190 Overwrite Top", "Cancel"},
                         20 + n, -1});
    }
    cases.push_back({"Reset", "Select action",
                     {"Reset (Delete All)", "Delete Favorites", "Delete Recents", "Cancel"}, 99, 0});
    cases.push_back({"", "Select action", {"Send Favorites", "Send Recents", "Cancel"}, 98, -1});

    store(sample);
    Lower4ViewController& screen = open();
    // All the sheets are opened on one and the same screen, without storing the sample again, so a
    // change made by any Cancel would still be there to be noticed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button.empty() ? "action button" : c.button);
        c.button.empty() ? tapRightBarButton() : tap(button(c.button));
        UIActionSheet* sheet = visibleSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->title(), c.title);
        EXPECT_EQ(sheetButtonTitles(), c.buttons);
        EXPECT_EQ(sheet->tag(), c.tag);
        EXPECT_EQ(sheet->destructiveButtonIndex(), c.destructiveIndex);
        // Cancel is the last button. On a recent's sheet, with six buttons, that is index 5.
        EXPECT_EQ(sheet->cancelButtonIndex(), static_cast<int>(c.buttons.size()) - 1);
        EXPECT_EQ(sheet->delegate(), &screen);
        EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleBlackTranslucent);
        chooseSheetButton(sheet->cancelButtonIndex());
        EXPECT_EQ(visibleSheet(), nullptr);
        EXPECT_FALSE(isBackOnTheRoot());
        EXPECT_EQ(shown(), sample);
        EXPECT_EQ(stored(), sample);
    }
    // Cancel must not have sent an entry to the main form or opened a mail link either.
    EXPECT_EQ(FormInformationManager::instance().newLoadedFormInformation()->telNumber(), "");
    EXPECT_TRUE(openedURLs().empty());
}

TEST_F(FavoritesScreen, EachPressMakesANewSheetThatNothingKeepsAfterItsDismissal) {
    open();
    tap(button("Fav 2"));
    // A weak pointer watches the sheet without prolonging its life; a shared pointer here would
    // itself keep the sheet from expiring.
    std::weak_ptr<NSObject> first = visibleSheet()->shared_from_this();
    chooseSheetButton(1);
    tap(button("Fav 2"));
    std::weak_ptr<NSObject> second = visibleSheet()->shared_from_this();
    EXPECT_TRUE(first.expired());
    chooseSheetButton(1);
    EXPECT_TRUE(second.expired());
}

TEST_F(FavoritesScreen, EachRecentCopiesIntoEachFavoriteAndSavesEveryTextOnScreen) {
    // Runs all 20 pairs of five recents and four favorites, storing the sample again for each so
    // that no copy builds on the one before.
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 4; ++y) {
            SCOPED_TRACE("recent " + std::to_string(x) + " to favorite " + std::to_string(y));
            store(sample);
            open();
            // An edit never saved, in another favorite, is stored with the copy.
            const std::string otherNote = note("favorite", y % 4 + 1);
            // The edited note belongs to favorite y % 4 + 1, the next one, with 4 wrapping round
            // to 1. It is therefore not the target of the copy, which would overwrite the edit.
            // Typing appends to the text already in the field.
            type(field(otherNote), " edited");
            const Texts expected = with(sample, {{otherNote, sample[indexOf(otherNote)] + " edited"},
                                                 {value("favorite", y), sample[indexOf(value("recent", x))]},
                                                 {note("favorite", y), sample[indexOf(note("recent", x))]}});
            tap(button("Rec " + std::to_string(x)));
            // The first four sheet buttons stand for favorites 1 to 4, so favorite y is button y -
            // 1.
            chooseSheetButton(y - 1);
            EXPECT_EQ(shown(), expected);
            EXPECT_EQ(stored(), expected);
            // The copy puts up its own confirmation sheet. It has to be closed here, as the back
            // button below would otherwise be covered.
            expectConfirmation("Done");
            EXPECT_FALSE(isBackOnTheRoot());
            tapBack();
        }
    }
}

TEST_F(FavoritesScreen, AnEmptyRecentIsTitledTwoSpacesAndCopyingItEmptiesTheFavorite) {
    store(with(sample, {{"recent4Field", ""}, {"recent4mField", ""}}));
    open();
    tap(button("Rec 4"));
    // An empty value and an empty note leave just the separator. The drawn title is checked as
    // well, so the spaces must not be trimmed on their way to the widget.
    EXPECT_EQ(visibleSheet()->title(), "  ");
    EXPECT_EQ(drawnSheetTitle().text, "  ");
    // Button 2 is favorite 3. Its old texts must be replaced by the empty ones, not kept because
    // there is nothing to copy.
    chooseSheetButton(2);
    EXPECT_EQ(field("favorite3Field").text(), "");
    EXPECT_EQ(field("favorite3mField").text(), "");
    EXPECT_EQ(stored(), shown());
}

TEST_F(FavoritesScreen, EntriesGoToTheMainFormWithItsOtherTextsKept) {
    // The index is the sheet button that sends the entry to the form: the fifth one on a recent's
    // sheet, the first one on a favorite's. For "Rec 1" the entry is 4, so its note is text 13.
    struct Case {
        const char* button;
        int index;
        int entry;  // index of the value; its note is 9 further
        bool savesScreen;
    } cases[] = {
        {"Rec 1", 4, 4, false}, {"Rec 2", 4, 5, false}, {"Rec 3", 4, 6, false}, {"Rec 4", 4, 7, false},
        {"Rec 5", 4, 8, false}, {"Fav 1", 0, 0, true},  {"Fav 2", 0, 1, true},  {"Fav 3", 0, 2, true},
        {"Fav 4", 0, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        store(sample);
        storeForm();
        open();
        // Edits the note of favorite 1 without saving. In the "Fav 1" case that same note is sent,
        // so the form must receive the edited text from the screen and not the stored one.
        type(field("favorite1mField"), " edited");
        const Texts onScreen = shown();
        tap(button(c.button));
        chooseSheetButton(c.index);

        // The operation itself goes back to the root screen; the test does not tap the back
        // button.
        EXPECT_TRUE(isBackOnTheRoot());
        EXPECT_EQ(visibleSheet(), nullptr);
        auto form = FormInformationManager::instance().newLoadedFormInformation();
        EXPECT_EQ(form->telNumber(), onScreen[c.entry]);
        EXPECT_EQ(form->mapQuery(), onScreen[c.entry + 9]);
        // Only the telephone number and the map query are replaced. These four texts must still be
        // as storeForm() left them.
        EXPECT_EQ(form->mailType(), "1");
        EXPECT_EQ(form->preType(), "3");
        EXPECT_EQ(form->mailAddress(), "memo a");
        EXPECT_EQ(form->searchQuery(), "memo b");
        // A favorite saves the screen too; a recent loses the edits.
        EXPECT_EQ(stored(), c.savesScreen ? onScreen : sample);
    }
}

TEST_F(FavoritesScreen, AnEmptyFavoriteEmptiesTheFormsValueAndNote) {
    // An empty favorite is sent like any other, so empty texts must replace the form's value and
    // note, while its prefix stays at "3".
    store(with(sample, {{"favorite2Field", ""}, {"favorite2mField", ""}}));
    storeForm();
    open();
    tap(button("Fav 2"));
    chooseSheetButton(0);
    auto form = FormInformationManager::instance().newLoadedFormInformation();
    EXPECT_EQ(form->telNumber(), "");
    EXPECT_EQ(form->mapQuery(), "");
    EXPECT_EQ(form->preType(), "3");
}

TEST_F(FavoritesScreen, TheResetSheetDeletesFavoritesRecentsOrBothAndSavesTheRest) {
    struct Case {
        const char* name;
        int index;
        const char* edited;  // a field not deleted, edited and never saved
        std::vector<const char*> groups;
    } cases[] = {
        {"Reset (Delete All)", 0, nullptr, {"favorite", "recent"}},
        {"Delete Favorites", 1, "recent5mField", {"favorite"}},
        {"Delete Recents", 2, "favorite4Field", {"recent"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(sample);
        open();
        Texts expected = sample;
        // The edit is made in the group that is not deleted, so it must survive and be saved with
        // the rest. When both groups are deleted no field remains for such an edit, hence the
        // null.
        if (c.edited) {
            type(field(c.edited), "!");
            expected = with(sample, {{c.edited, sample[indexOf(c.edited)] + "!"}});
        }
        // Empties the expected record group by group, values and notes alike, so deleting
        // everything is the two single deletions combined.
        for (const char* group : c.groups) expected = emptied(expected, group);

        tap(button("Reset"));
        chooseSheetButton(c.index);
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(stored(), expected);
        expectConfirmation("Done");
        tapBack();
    }
}

TEST_F(FavoritesScreen, SaveStoresEveryTextOnScreenWithoutAsking) {
    store(sample);
    open();
    // Typing adds to the field's text: "12" becomes "125". The other field is cleared first, so
    // only the newly typed text remains in it.
    type(field("favorite2Field"), "5");
    clear(field("recent3mField"));
    type(field("recent3mField"), "retyped");
    const Texts expected = with(sample, {{"favorite2Field", "125"}, {"recent3mField", "retyped"}});
    EXPECT_EQ(shown(), expected);
    // Unlike the reset and copy operations, Save shows no question first; the only sheet it brings
    // up is the confirmation.
    tap(button("Save"));
    EXPECT_EQ(stored(), expected);
    expectConfirmation("Saved Favorites");
}

TEST_F(FavoritesScreen, TheSendSheetSavesAndMailsTheFavoritesOrRecentsOneToFour) {
    // Each body line is the number, " : ", the value, a space, the note and "<br>". With an empty
    // record and the edit " edited", the first line gets three spaces before "edited": one after
    // the colon, the separator and the one typed. The fifth recent is not mailed.
    struct Case {
        int index;
        Texts record;
        std::string subject, body;
    } cases[] = {
        {0, sample, "Favorites - Quorvane",
         "1 : 11 fav 1<br>2 : 12 fav 2 edited<br>3 : 13 fav 3<br>4 : 14 fav 4<br>"},
        {1, sample, "Recents - Quorvane",
         "1 : 21 rec 1<br>2 : 22 rec 2 \u03bcSv/h<br>3 : 23 rec 3<br>4 : 24 rec 4<br>"},
        {0, Texts{}, "Favorites - Quorvane", "1 :   edited<br>2 :  <br>3 :  <br>4 :  <br>"},
        {1, Texts{}, "Recents - Quorvane", "1 :  <br>2 :  <br>3 :  <br>4 :  <br>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject + ": " + c.body);
        store(c.record);
        open();
        // The edit is made in a favorite's note in all cases. When recents are sent it does not
        // appear in the mail, but it must be saved nevertheless.
        const std::string edited = c.record == sample ? "favorite2mField" : "favorite1mField";
        type(field(edited), " edited");
        const Texts onScreen = shown();
        // Links add up over the cases, so each case checks that exactly one was added and looks at
        // the last.
        const std::size_t before = openedURLs().size();

        tapRightBarButton();
        chooseSheetButton(c.index);

        ASSERT_EQ(openedURLs().size(), before + 1);
        EXPECT_EQ(openedURLs().back(), mailLink("", c.subject, c.body));
        // Sending stores the screen's texts, unsaved edit included, and shows no confirmation
        // sheet afterwards.
        EXPECT_EQ(stored(), onScreen);
        EXPECT_EQ(visibleSheet(), nullptr);
        tapBack();
    }
    // The escaping as the link carries it.
    EXPECT_NE(openedURLs()[1].find("2%20%3A%2022%20rec%202%20%CE%BCSv%2Fh%3Cbr%3E"), std::string::npos);
}

TEST_F(FavoritesScreen, LeavingByTheBackButtonSavesNothing) {
    store(sample);
    open();
    type(field("favorite1Field"), "99");
    type(field("recent2mField"), "!");
    tapBack();
    EXPECT_TRUE(isBackOnTheRoot());
    EXPECT_EQ(stored(), sample);
    // A second visit must show the stored record again, which rules out that the edits lived on
    // somewhere other than the store.
    open();
    EXPECT_EQ(shown(), sample);
}

TEST_F(FavoritesScreen, ReturnDismissesAFieldsKeyboardAndOperationsOnlyTheFavorites) {
    store(sample);
    open();
    for (const auto& property : properties) {
        SCOPED_TRACE(property.field);
        // Typing makes the field the first responder; Return must take that away without storing
        // anything, which is checked once after the loop.
        type(field(property.field), "x");
        EXPECT_TRUE(field(property.field).isFirstResponder());
        pressReturn(field(property.field));
        EXPECT_FALSE(field(property.field).isFirstResponder());
    }
    EXPECT_EQ(stored(), sample);

    // A sheet opens with the keyboard still up; the chosen operation dismisses it.
    type(field("favorite3mField"), "y");
    tap(button("Rec 2"));
    EXPECT_TRUE(field("favorite3mField").isFirstResponder());
    // Button 0 copies the recent into favorite 1 and so brings up the confirmation. The second
    // choice closes that one, as the Save button tapped further down would otherwise be covered.
    chooseSheetButton(0);
    EXPECT_FALSE(field("favorite3mField").isFirstResponder());
    chooseSheetButton(0);

    // A recent's keyboard stays up.
    type(field("recent4Field"), "z");
    tap(button("Save"));
    EXPECT_TRUE(field("recent4Field").isFirstResponder());
}

TEST_F(FavoritesScreen, LooksUpOtherButtonsButNotSheetTitlesCancelOrDestructiveButtons) {
    // The language is given as a launch argument, so the application started by SetUp() has to
    // quit and be launched again.
    quit();
    launch(UIUserInterfaceIdiom::Phone, {"-AppleLanguages", "(ja)"});
    store(sample);
    open();
    tap(button("Fav 3"));
    EXPECT_EQ(visibleSheet()->title(), "Overwrite?");
    // Only the buttons passed as other buttons are translated. The sheet title and Cancel stay in
    // English, and so does the destructive "Reset (Delete All)" further down.
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"トップ ← お気に入り 3", "Cancel"}));
    chooseSheetButton(1);
    tap(button("Rec 1"));
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"＋ お気に入り 1", "＋ お気に入り 2", "＋ お気に入り 3",
                                                             "＋ お気に入り 4", "← トップに上書き", "Cancel"}));
    chooseSheetButton(5);
    tap(button("Reset"));
    EXPECT_EQ(visibleSheet()->title(), "Select action");
    EXPECT_EQ(sheetButtonTitles(),
              (std::vector<std::string>{"Reset (Delete All)", "お気に入りを削除", "履歴を削除", "Cancel"}));
    chooseSheetButton(3);
    tapRightBarButton();
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"お気に入りを送信", "履歴を送信", "Cancel"}));
    chooseSheetButton(2);
    tap(button("Save"));
    EXPECT_EQ(visibleSheet()->title(), "Saved Favorites");
    EXPECT_EQ(sheetButtonTitles(), std::vector<std::string>{"OK"});
}

TEST_F(FavoritesScreen, AnUnloadedViewLetsItsFieldsGoAndReloadsTheStoredRecord) {
    store(sample);
    Lower4ViewController& screen = open();
    // Another screen is put on top because the view is expected to be unloaded by the memory
    // warning only while it is not the one shown.
    navigation().pushViewController(std::make_shared<UIViewController>(), true);
    processEvents();
    screen.didReceiveMemoryWarning();
    EXPECT_FALSE(screen.isViewLoaded());
    for (const auto& property : properties) EXPECT_EQ(screen.outletNamed(property.field), nullptr) << property.field;

    // The record changes while the view is unloaded. Showing it after going back proves that a
    // reloaded view reads the store again and does not bring back its earlier texts.
    const Texts newer = with(sample, {{"favorite1Field", "new"}});
    store(newer);
    navigation().popViewControllerAnimated(true);
    processEvents();
    EXPECT_EQ(shown(), newer);
}

// Each case puts the keyboard up in a favorite's note, checks that opening the sheet leaves it up,
// and then checks that the chosen operation takes it away.
TEST_F(FavoritesScreen, MailsAndSendsToTheFormDismissTheFavoritesKeyboards) {
    struct Case {
        const char* name;
        const char* opener;  // a button of the screen; null for the action bar button
        int sheetButton;
    } cases[] = {
        {"send favorites", nullptr, 0},
        {"send recents", nullptr, 1},
        {"favorite to the form", "Fav 2", 0},
        {"recent to the form", "Rec 3", 4},
    };
    store(sample);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        type(field("favorite1mField"), "k");
        if (c.opener) tap(button(c.opener)); else tapRightBarButton();
        ASSERT_TRUE(UIResponder::currentFirstResponder() != nullptr) << "opening a sheet keeps the keyboard";
        chooseSheetButton(c.sheetButton);
        EXPECT_EQ(UIResponder::currentFirstResponder(), nullptr);
        // Sending an entry to the form has already gone back to the root screen, while mailing
        // stays on this one and needs the back button.
        if (!isBackOnTheRoot()) tapBack();
    }
}

TEST_F(FavoritesScreen, ARecentsSheetTitleShowsItsTextsAsTyped) {
    // The texts look like markup or entities, or lie outside ASCII. The title joins value and
    // note, so each pair has to come out character for character with just the two spaces between.
    struct Case {
        const char* name;
        std::string value, note;
    } cases[] = {
        {"markup and an ampersand", "1", "<b>bold</b> & <i>x</i>"},
        {"an image tag", "<img src=\"/a.png\">", "&amp; &lt;"},
        {"other scripts", "12\u03bc", "\u653e\u5c04\u7dda \U0001F600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(with(sample, {{"recent1Field", c.value}, {"recent1mField", c.note}}));
        open();
        tap(button("Rec 1"));
        // The drawn title is read while the sheet is still up, before Cancel closes it.
        const DrawnText drawn = drawnSheetTitle();
        EXPECT_EQ(drawn.text, c.value + "  " + c.note);
        EXPECT_TRUE(drawn.plainText);
        chooseSheetButton(5);
        tapBack();
    }
}

TEST_F(FavoritesScreen, ALongRecentIsCutInItsSheetTitleButKeptWholeInTheRecord) {
    // The length is counted in bytes, and the pieces mix markup and characters of several bytes,
    // so cutting the text has to cope with both.
    std::string words;
    while (words.size() < 700) words += "\u03bcSv & <b>note</b> \u653e\u5c04\u7dda ";
    struct Case {
        const char* name;
        std::string value, note;
    } cases[] = {
        {"a note of many words", "21", words},
        {"a value of one long word", std::string(700, '7'), "n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(with(sample, {{"recent1Field", c.value}, {"recent1mField", c.note}}));
        open();
        tap(button("Rec 1"));
        // The sheet's own title stays whole; only the text handed to the widget is shortened.
        EXPECT_EQ(visibleSheet()->title(), c.value + "  " + c.note);
        const std::string drawn = drawnSheetTitle().text;
        EXPECT_EQ(drawn.substr(0, 10), (c.value + "  " + c.note).substr(0, 10));
        EXPECT_TRUE(drawn.ends_with("\u2026")) << drawn;
        // Three line breaks separate four lines. The single word of 700 digits has no space to
        // break at, so it must be broken inside the word to fit.
        EXPECT_LE(std::count(drawn.begin(), drawn.end(), '\n'), 3) << "at most four lines";
        EXPECT_EQ(sheetPartsNotSeenWhole(), std::vector<std::string>{});

        // Button 0 copies the recent into favorite 1, and the full texts must arrive there
        // although the title was cut. The second choice of button 0 closes the confirmation.
        chooseSheetButton(0);
        EXPECT_EQ(stored()[indexOf("favorite1Field")], c.value);
        EXPECT_EQ(stored()[indexOf("favorite1mField")], c.note);
        chooseSheetButton(0);
        tapBack();
    }
}

TEST_F(FavoritesScreen, FieldsShowTheirStoredTextsFromTheStart) {
    const std::string longNote = "start of a note that is far longer than its field & <b>ends</b> \u03bcSv \U0001F600";
    store(with(sample, {{"favorite2mField", longNote}, {"recent1Field", std::string(40, '9') + "1"}}));
    open();
    // Index 0 means that the field is scrolled to its beginning. Both texts are too long for their
    // fields, so a field left with its cursor at the end would show a later character first.
    for (const char* name : {"favorite2mField", "recent1Field"}) EXPECT_EQ(firstShownCharacter(field(name)), 0) << name;
}

TEST_F(FavoritesScreen, ASheetStillShownWhenTheScreenGoesLeavesWithIt) {
    store(sample);
    // Only weak pointers are kept, to the screen and to its sheet, so that the test does not hold
    // alive what it expects to be destroyed.
    std::weak_ptr<NSObject> screen = open().shared_from_this();
    tap(button("Rec 1"));
    std::weak_ptr<NSObject> sheet = visibleSheet()->shared_from_this();
    // No user can reach the back button past the sheet; the program can still pop the screen.
    navigation().popViewControllerAnimated(true);
    // Pending events have to be handled before the pointers are checked, so that work queued by
    // the pop is finished by then.
    processEvents();
    EXPECT_TRUE(screen.expired());
    EXPECT_TRUE(sheet.expired());
    EXPECT_EQ(visibleSheet(), nullptr);
    // Being removed with its screen must not count as a choice on the sheet: neither the favorites
    // record nor the main form may change.
    EXPECT_EQ(stored(), sample);
    EXPECT_EQ(FormInformationManager::instance().newLoadedFormInformation()->telNumber(), "");
}
