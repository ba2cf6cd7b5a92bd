/*
 * Drives the main screen from typed input to results, and checks what it stores and what it shows
 * again later. A conversion reads the value, note, prefix and time unit, fills four result fields
 * and their labels, saves the form record, and puts a non-zero value at the head of the five
 * recents. Tests write records before a launch or while another screen covers this one, then
 * compare what the screen reads back. Recents and favorites share one record, so several tests
 * also check that the favorites survive or that damaged data is kept.
 */
#include <filesystem>
#include <typeinfo>

#include "BuildSettings.h"
#include "converter/PreDyViewController.h"
#include "converter/PreHrViewController.h"
#include "converter/PreMiViewController.h"
#include "converter/PreViewController.h"
#include "converter/PreYrViewController.h"
#include "saved/Lower4ViewController.h"
#include "saved/LowerInfoViewController.h"
#include "platform/foundation/NSKeyedArchiver.h"
#include "platform/foundation/PersistentDomainFile.h"
#include "platform/foundation/PropertyListSerialization.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationItem.h"
#include "tests/converter/MainScreenFixture.h"
#include "tests/support/Banners.h"

namespace {
using Recents = std::array<std::pair<std::string, std::string>, 5>;
}  // namespace

// With nothing stored, the labels and both controls already agree on milli per hour, while the
// results stay empty. This differs from damaged records, which leave the labels empty too.
TEST_F(MainScreen, FirstLaunchShowsAnEmptyFormInMilliPerHour) {
    launch();
    EXPECT_EQ(inputs(), Texts{});
    EXPECT_EQ(results(), Texts{});
    EXPECT_EQ(labels(), all("/h"));
    EXPECT_EQ(prefixControl().selectedSegmentIndex(), milli);
    EXPECT_EQ(timeUnitControl().selectedSegmentIndex(), perHour);
    for (auto* control : {&prefixControl(), &timeUnitControl()}) {
        EXPECT_FALSE(control->isMomentary());
        EXPECT_EQ(control->segmentedControlStyle(), UISegmentedControlStyleBezeled);
    }
    for (const char* name : {"mapQueryField", "mailAddressField", "telNumberField", "searchQueryField"})
        EXPECT_EQ(field(name).keyboardAppearance(), UIKeyboardAppearanceAlert) << name;

    EXPECT_EQ(title(), "Quorvane");
    EXPECT_FALSE(outlet<UILabel>("intEnLabel").isHidden());
    EXPECT_TRUE(outlet<UILabel>("intJpLabel").isHidden());
    UIBarButtonItem* send = navigation().topViewController()->navigationItem()->rightBarButtonItem();
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->systemItem(), UIBarButtonSystemItemAction);
    EXPECT_EQ(send->action(), "actionSend:");
    // The record is already there before any conversion, so the launch itself must have saved an
    // empty one.
    EXPECT_EQ(storedRecents()->recent1(), "");
}

// The phone's banner slot starts at 416 - 50 = 366 and spans the full width, so a control reaching
// below 366 would be covered.
TEST_F(MainScreen, LeavesTheBannerSlotAtTheBottomFree) {
    launch();
    for (const auto& subview : navigation().topViewController()->view()->subviews()) {
        if (isBanner(*subview)) continue;
        EXPECT_GE(subview->frame().x, 0);
        EXPECT_LE(subview->frame().x + subview->frame().width, 320);
        EXPECT_LE(subview->frame().y + subview->frame().height, 416 - 50);
    }
}

TEST_F(MainScreen, JapaneseShowsTheJapaneseExplanation) {
    launch(UIUserInterfaceIdiom::Phone, {"-AppleLanguages", "(ja)"});
    EXPECT_TRUE(outlet<UILabel>("intEnLabel").isHidden());
    EXPECT_FALSE(outlet<UILabel>("intJpLabel").isHidden());
    // A regional code is not Japanese.
    quit();
    // Plain ja comes second here and still changes nothing: only the first language in the list
    // decides.
    launch(UIUserInterfaceIdiom::Phone, {"-AppleLanguages", "(ja-JP, ja)"});
    EXPECT_FALSE(outlet<UILabel>("intEnLabel").isHidden());
    EXPECT_TRUE(outlet<UILabel>("intJpLabel").isHidden());
}

// The results run from the plain unit through milli and micro to nano, each 1000 times the one
// before, with six significant digits: 12 in milli is 0.012, 12, 12000 and 1.2e+07. The time unit
// changes only the labels. Text after a leading number is ignored, and an input that reads as zero
// gives empty results unless it is exactly "0".
TEST_F(MainScreen, ConversionShowsTheFourFormsSavesTheFormAndRecordsNonZeroValues) {
    struct Case {
        const char* name;
        std::string value;
        int prefix, timeUnit;
        Texts results;
        std::string label;
        bool recorded;
    } cases[] = {
        {"12 in milli per hour", "12", milli, perHour, {"0.012", "12", "12000", "1.2e+07"}, "/h", true},
        {"12 in milli per day: only the labels change", "12", milli, perDay, {"0.012", "12", "12000", "1.2e+07"}, "/d", true},
        {"1 in nano per second", "1", nano, perSecond, {"1e-09", "1e-06", "0.001", "1"}, "/s", true},
        {"12 in micro per minute", "12", micro, perMinute, {"1.2e-05", "0.012", "12", "12000"}, "/min", true},
        {"plain per year", "123456789", plain, perYear, {"1.23457e+08", "1.23457e+11", "1.23457e+14", "1.23457e+17"}, "/y", true},
        {"negative", "-3", plain, perHour, {"-3", "-3000", "-3e+06", "-3e+09"}, "/h", true},
        {"letters after the number", "12abc", milli, perHour, {"0.012", "12", "12000", "1.2e+07"}, "/h", true},
        {"exactly 0", "0", milli, perDay, all("0"), "/d", false},
        {"0.0", "0.0", nano, perSecond, {}, "/s", false},
        {"zero with a sign", "-0", milli, perHour, {}, "/h", false},
        {"empty", "", milli, perYear, {}, "/y", false},
        {"letters only", "abc", plain, perMinute, {}, "/min", false},
    };
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the conversion: a recorded value must push the old head to second place,
        // and an unrecorded one must leave the list alone.
        const Recents before = recents();
        // The case name doubles as the note. Three cases share the value 12, and the different
        // notes keep them from being taken for repeats of the newest entry.
        convert(c.value, c.name, c.prefix, c.timeUnit);
        EXPECT_EQ(results(), c.results);
        EXPECT_EQ(labels(), all(c.label));
        EXPECT_FALSE(keyboardIsUp());

        // The form is saved in each case, also for zero, empty or unreadable input; only the
        // recents are selective. Prefix and time unit are stored as the segment's index in text,
        // so milli is "2" and per day is "3".
        auto form = storedForm();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->telNumber(), c.value);
        EXPECT_EQ(form->mapQuery(), c.name);
        EXPECT_EQ(form->mailType(), std::to_string(c.prefix));
        EXPECT_EQ(form->preType(), std::to_string(c.timeUnit));

        if (c.recorded) {
            EXPECT_EQ(recents()[0], std::make_pair(c.value, std::string(c.name)));
            EXPECT_EQ(recents()[1], before[0]);
        } else {
            EXPECT_EQ(recents(), before);
        }
    }
}

// Qt's line edit stops at 32,767 characters by default; the note field holds any length, as the
// tablet's note view does and the stored form may.
TEST_F(MainScreen, TheNoteFieldKeepsATextPastQtsDefaultLimitWhole) {
    // Whole tens are appended until 40000 characters are reached, so both substrings below get
    // their full length.
    std::string digits;
    while (digits.size() < 40000) digits += "0123456789";
    const std::string limit = digits.substr(0, 32767);
    const std::string stored = digits.substr(0, 40000);

    launch();
    {
        SCOPED_TRACE("pasted up to the limit, then typed past it");
        // The value must not be zero, or the conversion would leave the recents alone and the last
        // check of this block would have nothing to find.
        retype(field("telNumberField"), "12");
        pasteAtEnd(field("mapQueryField"), limit);
        // The paste alone fills the default limit exactly, so a field that still had it would drop
        // these six characters.
        typeAtEnd(field("mapQueryField"), "+ more");
        tap(button("="));
        EXPECT_EQ(field("mapQueryField").text(), limit + "+ more");
        EXPECT_EQ(storedForm()->mapQuery(), limit + "+ more");
        EXPECT_EQ(recents()[0].second, limit + "+ more");
    }
    {
        SCOPED_TRACE("stored longer by the tablet, then added to on the phone");
        quit();
        // Written while the app is not running, so that the text enters the field through the
        // launch and not through typing.
        storeForm("12", "2", "2", stored);
        launch();
        typeAtEnd(field("mapQueryField"), "!");
        tap(button("="));
        EXPECT_EQ(storedForm()->mapQuery(), stored + "!");
        EXPECT_EQ(recents()[0].second, stored + "!");
    }
}

TEST_F(MainScreen, RecentsShiftInNewestFirstAndSkipARepeatOfTheNewest) {
    // Favorites are part of the same record as the recents. They are stored first to show that
    // rewriting the record for each conversion carries them along.
    FR4Information favorites;
    favorites.setFavorite1("5");
    favorites.setFavorite1m("kept");
    favorites.setFavorite4("9");
    FR4InformationManager::instance().saveFR4Information(&favorites);
    launch();

    for (const char* value : {"1", "2", "3", "4", "5"}) convert(value, std::string("n") + value, milli, perHour);
    EXPECT_EQ(recents(), (Recents{{{"5", "n5"}, {"4", "n4"}, {"3", "n3"}, {"2", "n2"}, {"1", "n1"}}}));
    // The sixth value drops the oldest, since the list holds five.
    convert("6", "n6", milli, perHour);
    EXPECT_EQ(recents(), (Recents{{{"6", "n6"}, {"5", "n5"}, {"4", "n4"}, {"3", "n3"}, {"2", "n2"}}}));

    // The same pair again, also in another prefix and time unit, is the newest already.
    convert("6", "n6", micro, perDay);
    // Had the repeat been added, the second place would now hold 6 with n6 and not 5 with n5.
    EXPECT_EQ(recents()[1], std::make_pair(std::string("5"), std::string("n5")));
    // The same value with another note comes in again.
    convert("6", "other", milli, perHour);
    EXPECT_EQ(recents(), (Recents{{{"6", "other"}, {"6", "n6"}, {"5", "n5"}, {"4", "n4"}, {"3", "n3"}}}));
    // Only the newest entry is compared: a pair further down comes in again.
    convert("5", "n5", milli, perHour);
    EXPECT_EQ(recents(), (Recents{{{"5", "n5"}, {"6", "other"}, {"6", "n6"}, {"5", "n5"}, {"4", "n4"}}}));
    // Values are kept as typed.
    convert("1.0", "", milli, perHour);
    convert("1", "", milli, perHour);
    // The comparison is by text, not by number: 1 after 1.0 is a new entry although the values are
    // equal.
    EXPECT_EQ(recents()[0], std::make_pair(std::string("1"), std::string()));
    EXPECT_EQ(recents()[1], std::make_pair(std::string("1.0"), std::string()));

    auto stored = storedRecents();
    EXPECT_EQ(stored->favorite1(), "5");
    EXPECT_EQ(stored->favorite1m(), "kept");
    EXPECT_EQ(stored->favorite4(), "9");
    // A favorite that was not set stays empty, so no recent value has slipped into the favorites.
    EXPECT_EQ(stored->favorite2(), "");
}

// Prefixes 0 to 2 are nano, micro and milli, and other numbers count as the plain unit. A missing
// prefix gives no results and leaves the control on milli. An empty or missing time unit falls
// back to per hour, while an unknown number such as 7 is ignored: the labels stay blank because
// nothing has filled them since the launch.
TEST_F(MainScreen, ShowsTheStoredFormAtLaunch) {
    struct Case {
        const char* name;
        std::optional<std::string> value, prefix, timeUnit;
        Texts results;
        std::string label;
        int prefixSegment, timeUnitSegment;
    } cases[] = {
        {"milli per day", "12", "2", "3", {"0.012", "12", "12000", "1.2e+07"}, "/d", milli, perDay},
        {"nano per year", "1", "0", "4", {"1e-09", "1e-06", "0.001", "1"}, "/y", nano, perYear},
        {"prefix 3 is the plain unit", "5", "3", "0", {"5", "5000", "5e+06", "5e+09"}, "/s", plain, perSecond},
        {"prefix -1 (none selected) is the plain unit", "5", "-1", "1", {"5", "5000", "5e+06", "5e+09"}, "/min", plain, perMinute},
        {"prefix 5 is the plain unit", "5", "5", "2", {"5", "5000", "5e+06", "5e+09"}, "/h", plain, perHour},
        {"no time unit chosen shows per hour", "12", "1", "", {"1.2e-05", "0.012", "12", "12000"}, "/h", micro, perHour},
        {"time unit 7 leaves labels and control as they were", "12", "1", "7", {"1.2e-05", "0.012", "12", "12000"}, "", micro, perHour},
        {"no prefix chosen shows no results", "12", "", "3", {}, "/d", milli, perDay},
        {"nothing but the value stored", "5", std::nullopt, std::nullopt, {}, "/h", milli, perHour},
        {"exactly 0", "0", "2", "2", all("0"), "/h", milli, perHour},
        {"0.0", "0.0", "2", "2", {}, "/h", milli, perHour},
        {"letters only", "abc", "3", "4", {}, "/y", plain, perYear},
        {"no value stored", std::nullopt, "2", "0", {}, "/s", milli, perSecond},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quit();
        // nullopt leaves a field out of the record, which is not the same input as an empty text;
        // the table has both.
        storeForm(c.value, c.prefix, c.timeUnit, "note");
        launch();
        EXPECT_EQ(field("telNumberField").text(), c.value.value_or(""));
        EXPECT_EQ(field("mapQueryField").text(), "note");
        EXPECT_EQ(results(), c.results);
        EXPECT_EQ(labels(), all(c.label));
        EXPECT_EQ(prefixControl().selectedSegmentIndex(), c.prefixSegment);
        EXPECT_EQ(timeUnitControl().selectedSegmentIndex(), c.timeUnitSegment);
    }
}

TEST_F(MainScreen, RestoresTheAuxiliaryTexts) {
    FormInformation form;
    form.setMailAddress("first memo");
    form.setSearchQuery("second memo");
    FormInformationManager::instance().saveFormInformation(&form);
    launch();
    // The order is note, first memo, value, second memo, as in the list of field names used
    // further down.
    EXPECT_EQ(inputs(), (Texts{"", "first memo", "", "second memo"}));

    retype(field("mailAddressField"), "changed");
    // The memos play no part in the calculation, but they are saved with the form when a
    // conversion runs.
    convert("2", "n", milli, perHour);
    relaunch();
    EXPECT_EQ(inputs(), (Texts{"n", "changed", "2", "second memo"}));
}

TEST_F(MainScreen, ComingBackShowsTheFormAsLastSaved) {
    launch();
    convert("12", "a", milli, perDay);
    // Changes not confirmed with "=" are replaced on the way back.
    retype(field("telNumberField"), "99");
    select(prefixControl(), nano);
    select(timeUnitControl(), perYear);
    tap(button("\u2192 /min"));
    ASSERT_NE(dynamic_cast<PreMiViewController*>(navigation().topViewController()), nullptr);
    tapBack();
    EXPECT_EQ(field("telNumberField").text(), "12");
    EXPECT_EQ(results(), (Texts{"0.012", "12", "12000", "1.2e+07"}));
    EXPECT_EQ(labels(), all("/d"));
    EXPECT_EQ(prefixControl().selectedSegmentIndex(), milli);
    EXPECT_EQ(timeUnitControl().selectedSegmentIndex(), perDay);

    // An unknown stored time unit keeps what the screen showed.
    tap(button("\u2192 /h"));
    // Stored while the main screen is covered, so only its return can pick the record up. Prefix 3
    // takes effect, giving 3 to 3e+09, while time unit 7 leaves the labels at per day.
    storeForm("3", "3", "7");
    tapBack();
    EXPECT_EQ(results(), (Texts{"3", "3000", "3e+06", "3e+09"}));
    EXPECT_EQ(labels(), all("/d"));
    EXPECT_EQ(timeUnitControl().selectedSegmentIndex(), perDay);
    EXPECT_EQ(prefixControl().selectedSegmentIndex(), plain);
}

TEST_F(MainScreen, AFavoriteSentBeforeAnyConversionShowsWithoutResults) {
    // What the favorites screen stores: a new form with only the value and the note.
    FormInformation sent;
    sent.setTelNumber("5");
    FormInformationManager::instance().saveFormInformation(&sent);
    launch();
    EXPECT_EQ(field("telNumberField").text(), "5");
    // A value without a stored prefix cannot be converted, so it is shown alone until the user
    // confirms with the equals button.
    EXPECT_EQ(results(), Texts{});
    EXPECT_EQ(labels(), all("/h"));
    EXPECT_EQ(prefixControl().selectedSegmentIndex(), milli);
}

TEST_F(MainScreen, DamagedRecordsGiveAnEmptyScreenAndAFreshRecents) {
    // Both records exist but do not decode, unlike on a first launch, when there are none; here
    // the labels do not get their per hour default.
    storeUndecodable("FORM_INFORMATION");
    storeUndecodable("FR4_INFORMATION");
    launch();
    EXPECT_EQ(inputs(), Texts{});
    EXPECT_EQ(results(), Texts{});
    EXPECT_EQ(labels(), Texts{});
    EXPECT_EQ(prefixControl().selectedSegmentIndex(), milli);
    EXPECT_EQ(timeUnitControl().selectedSegmentIndex(), perHour);

    // Without a recents record the labels stay empty, and a new record is saved.
    convert("12", "a", milli, perDay);
    EXPECT_EQ(results(), (Texts{"0.012", "12", "12000", "1.2e+07"}));
    EXPECT_EQ(labels(), Texts{});
    EXPECT_EQ(storedForm()->telNumber(), "12");
    EXPECT_EQ(recents(), (Recents{{{"12", "a"}}}));
    // The first conversion has saved a recents record that can be read, so from the second one on
    // the labels are set again.
    convert("12", "a", milli, perDay);
    EXPECT_EQ(labels(), all("/d"));
}

TEST_F(MainScreen, RecentsRecordCutShortIsKeptInACopyBeforeAConversionReplacesIt) {
    FormInformation form;
    form.setTelNumber("7");
    form.setMapQuery("kept note");
    form.setMailType("3");
    FR4Information favorites;
    favorites.setFavorite1("3");
    PlistValue::Data cutShort = NSKeyedArchiver::archivedDataWithRootObject(favorites);
    // Half an archive is still a valid data value in the property list, so the file itself loads
    // and only decoding this one record fails.
    cutShort.resize(cutShort.size() / 2);
    const std::string file = defaultsFolder() / (std::string(BuildSettings::bundleIdentifier) + ".plist");
    // The file is put together by hand because both records must be in it, one intact and one cut,
    // before the app first reads it.
    auto stored = PropertyListSerialization::dataWithPropertyList(PlistValue::Dictionary{
        {"FORM_INFORMATION", NSKeyedArchiver::archivedDataWithRootObject(form)}, {"FR4_INFORMATION", cutShort}});
    PrivateDefaultsFolder::write(file, std::string(stored.begin(), stored.end()));

    launch();
    // The damaged recents do not take the intact form down with them.
    EXPECT_EQ(inputs(), (Texts{"kept note", "", "7", ""}));
    // Capture covers just the conversion and ends before the checks, so that their own failure
    // output is not swallowed.
    testing::internal::CaptureStderr();
    convert("5", "", plain, perSecond);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(visibleSheet(), nullptr) << "the screens report nothing";
    EXPECT_EQ(recents(), (Recents{{{"5", ""}}}));

    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(defaultsFolder()))
        if (entry.path().string().find(".damaged-") != std::string::npos) copies.push_back(entry.path());
    // An assertion that stops the test, because the lines below read the first copy.
    ASSERT_EQ(copies.size(), 1u) << "one copy, before the recents were replaced";
    std::string copy = PrivateDefaultsFolder::contents(copies[0]);
    auto kept = PersistentDomainFile::domainFromData(PlistValue::Data(copy.begin(), copy.end()));
    ASSERT_TRUE(kept);
    // The copy must hold the cut bytes unchanged; after the conversion the original file no longer
    // has them.
    EXPECT_EQ(kept->at("FR4_INFORMATION"), PlistValue(cutShort));
    EXPECT_EQ(errors, "quorvane: " + file + ": a stored value did not decode; the file is kept as " +
                          copies[0].string() + " before it is replaced\n");

    // Once replaced, the record works normally: the next value joins the list and both are there
    // after a relaunch.
    convert("6", "", plain, perSecond);
    relaunch();
    EXPECT_EQ(field("telNumberField").text(), "6");
    EXPECT_EQ(recents(), (Recents{{{"6", ""}, {"5", ""}}}));
}

TEST_F(MainScreen, RelaunchFindsTheFormAndTheRecentsBack) {
    launch();
    convert("7", "first", micro, perMinute);
    convert("12", "second", nano, perYear);
    retype(field("searchQueryField"), "memo");
    // The same pair as the newest entry is confirmed again, so the memo is saved while the recents
    // keep two entries.
    tap(button("="));
    relaunch();
    EXPECT_EQ(inputs(), (Texts{"second", "", "12", "memo"}));
    EXPECT_EQ(results(), (Texts{"1.2e-08", "1.2e-05", "0.012", "12"}));
    EXPECT_EQ(labels(), all("/y"));
    EXPECT_EQ(prefixControl().selectedSegmentIndex(), nano);
    EXPECT_EQ(timeUnitControl().selectedSegmentIndex(), perYear);
    EXPECT_EQ(recents(), (Recents{{{"12", "second"}, {"7", "first"}}}));
}

// Each of the seven buttons is pressed with a field still being edited, which is when a keyboard
// could be left open over the new screen.
TEST_F(MainScreen, EachNavigationButtonClosesTheKeyboardAndOpensItsScreen) {
    struct Case {
        const char* button;
        const std::type_info* screen;
    } cases[] = {
        {"\u2192 /s", &typeid(PreViewController)},
        {"\u2192 /min", &typeid(PreMiViewController)},
        {"\u2192 /h", &typeid(PreHrViewController)},
        {"\u2192 /d", &typeid(PreDyViewController)},
        {"\u2192 /y", &typeid(PreYrViewController)},
        {"Favorites & Recents", &typeid(Lower4ViewController)},
        {"Info", &typeid(LowerInfoViewController)},
    };
    const char* inputNames[] = {"mapQueryField", "mailAddressField", "telNumberField", "searchQueryField"};
    launch();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Walks through the four inputs in turn and starts over after the fourth, so each has the
        // keyboard at least once.
        UITextField& input = field(inputNames[n++ % 4]);
        type(input, "1");
        ASSERT_TRUE(input.isFirstResponder());
        tap(button(c.button));
        EXPECT_FALSE(keyboardIsUp());
        ASSERT_EQ(navigation().viewControllers().size(), 2u);
        // Compares the exact dynamic type; a dynamic_cast would also accept a class derived from
        // the expected one.
        EXPECT_EQ(typeid(*navigation().topViewController()), *c.screen);
        EXPECT_EQ(backButtonTitle(), "Top");
        tapBack();
    }
}

// The result fields accept typing as well, so each of the twelve fields has to give up the
// keyboard on return.
TEST_F(MainScreen, ReturnKeyClosesTheKeyboardOfEveryField) {
    launch();
    for (const char* name : {"mapQueryField", "mailAddressField", "telNumberField", "searchQueryField",
                             "resultField", "mresultField", "uresultField", "nresultField", "resultpField",
                             "mresultpField", "uresultpField", "nresultpField"}) {
        SCOPED_TRACE(name);
        type(field(name), "1");
        ASSERT_TRUE(field(name).isFirstResponder());
        pressReturn(field(name));
        EXPECT_FALSE(keyboardIsUp());
    }
}

TEST_F(MainScreen, AnUnloadedViewLetsItsControlsGoAndComesBackWithTheStoredForm) {
    launch();
    convert("12", "a", milli, perHour);
    // The navigation stack keeps the root controller alive while another screen covers it, so this
    // pointer stays good through the unload.
    UIViewController* root = navigation().topViewController();
    tap(button("\u2192 /d"));
    root->didReceiveMemoryWarning();
    ASSERT_FALSE(root->isViewLoaded());
    // An outlet that still pointed at a control would keep a part of the old view in use after the
    // unload.
    for (const char* name : {"mapQueryField", "telNumberField", "nresultpField", "mailTypeField", "intEnLabel"})
        EXPECT_EQ(root->outletNamed(name), nullptr) << name;

    // Changed while the view is gone, so the texts below can come only from the record and not
    // from the old fields. 4 in nano is 4e-09 in the plain unit.
    storeForm("4", "0", "3");
    tapBack();
    EXPECT_EQ(field("telNumberField").text(), "4");
    EXPECT_EQ(results(), (Texts{"4e-09", "4e-06", "0.004", "4"}));
    EXPECT_EQ(labels(), all("/d"));
    EXPECT_EQ(prefixControl().segmentedControlStyle(), UISegmentedControlStyleBezeled);
    EXPECT_FALSE(outlet<UILabel>("intEnLabel").isHidden());
    EXPECT_EQ(title(), "Quorvane");
    // Converting once more shows that the new controls are connected, not just drawn.
    convert("5", "b", milli, perHour);
    EXPECT_EQ(recents()[0], std::make_pair(std::string("5"), std::string("b")));
}
