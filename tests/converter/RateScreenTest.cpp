/*
 * Checks the five phone screens that restate the saved rate per second, minute, hour, day or year.
 * The fixture launches the app before each test; a test then saves a form and pushes a screen, in
 * that order, because a screen reads the record when its view loads. The upper four fields show
 * the saved rate at each prefix, the lower four the same rate in the screen's own unit, and the
 * title and the mail are built from the same record. One index serves both as the stored time unit
 * and as the position of the screen.
 */
#include "converter/PreDyViewController.h"
#include "converter/PreHrViewController.h"
#include "converter/PreMiViewController.h"
#include "converter/PreViewController.h"
#include "converter/PreYrViewController.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/uikit/UINavigationItem.h"
#include "tests/converter/RateScreenFixture.h"
#include "tests/support/Banners.h"

namespace {
// The order must stay per second to per year, since tests use perSecond to perYear as indexes into
// this array. Each entry holds a function and not an object, so every push gets a new controller
// with nothing left from an earlier one.
const std::array<Screen, 5> phoneScreens{{
    {"PreViewController", "PreView", [] { return std::make_shared<PreViewController>(); }},
    {"PreMiViewController", "PreMiView", [] { return std::make_shared<PreMiViewController>(); }},
    {"PreHrViewController", "PreHrView", [] { return std::make_shared<PreHrViewController>(); }},
    {"PreDyViewController", "PreDyView", [] { return std::make_shared<PreDyViewController>(); }},
    {"PreYrViewController", "PreYrView", [] { return std::make_shared<PreYrViewController>(); }},
}};

class RateScreen : public RateScreenFixture {
protected:
    // The base class keeps a reference to the array, which is why it has to be an object that
    // outlives every test and not a temporary.
    RateScreen() : RateScreenFixture(UIUserInterfaceIdiom::Phone, phoneScreens) {}
};
}  // namespace

TEST_F(RateScreen, EachClassIsRegisteredByNameAndLoadsItsOwnLayout) {
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.className);
        // Creating by class name goes through the registry, so a class that was never registered
        // gives null here.
        auto made = ClassRegistry::shared().create(screen.className);
        ASSERT_NE(made, nullptr);
        // typeid on the dereferenced pointers compares the dynamic types, so a name registered for
        // a sibling screen would be caught.
        EXPECT_EQ(typeid(*made), typeid(*screen.make()));
        auto controller = std::dynamic_pointer_cast<RateViewController>(made);
        EXPECT_EQ(controller->members().layoutResource, screen.layout);
        ASSERT_TRUE(controller->initWithNibName(screen.layout, NSBundle::mainBundle()));
        // Asking for the view is what loads the layout; until then initWithNibName has only named
        // it.
        EXPECT_NO_THROW(controller->view());
        // Nothing but the banners lies in the top and bottom 50 points.
        for (const auto& subview : controller->view()->subviews()) {
            if (isBanner(*subview)) continue;
            // With a height of 416 points, a subview must start at 50 or lower and end at 366 or
            // higher up.
            EXPECT_GE(subview->frame().y, 50);
            EXPECT_LE(subview->frame().y + subview->frame().height, 416 - 50);
        }
    }
}

// Covers all 25 pairs of saved and shown unit. A year counts as 365 days, with no leap days.
TEST_F(RateScreen, ConvertsFromEverySavedTimeUnitToEachScreensUnit) {
    const double secondsPer[] = {1, 60, 60 * 60, 24 * 60 * 60, 365 * 24 * 60 * 60};
    const char* labelOf[] = {"/s", "/min", "/h", "/d", "/y"};
    const double v = 7.3;
    for (int saved = 0; saved < 5; ++saved) {
        for (int shown = 0; shown < 5; ++shown) {
            SCOPED_TRACE(std::string(screens[shown].className) + ", saved per " + labelOf[saved]);
            // Prefix "3" is the plain unit, so the upper block starts with the saved number
            // itself.
            saveForm("7.3", "3", std::to_string(saved));
            push(shown);
            // A rate per a longer unit is larger: one multiplication or division by the ratio.
            double r = shown >= saved ? v * (secondsPer[shown] / secondsPer[saved])
                                      : v / (secondsPer[saved] / secondsPer[shown]);
            // For example, saved per hour and shown per day: 86400 / 3600 = 24, and 7.3 * 24 =
            // 175.2. The other way the value is divided by 24. Equal units take the first branch
            // with a ratio of 1. g() prints six significant digits, as the screens do, so 7300000
            // reads 7.3e+06.
            EXPECT_EQ(converted(), (Texts{g(r), g(r * 1e3), g(r * 1e6), g(r * 1e9)}));
            EXPECT_EQ(upper(), (Texts{"7.3", "7300", "7.3e+06", "7.3e+09"}));
            // The labels belong to the upper block and follow the saved unit, not the screen's;
            // the screen's unit is the one after the arrow in the title.
            EXPECT_EQ(labels(), (Texts{labelOf[saved], labelOf[saved], labelOf[saved], labelOf[saved]}));
            EXPECT_EQ(title(), std::string("7.3 ") + labelOf[saved] + " \u2192 " + labelOf[shown]);
            pop();
        }
    }
}

// Several rows fix how zero is treated. The text "0" is a real value and shows 0 in all eight
// fields, while "0.0", "-0" and "abc" leave both blocks empty and drop the number from the title.
// Text after a number is ignored for the arithmetic but kept in the title, so "12abc" converts as
// 12.
TEST_F(RateScreen, ShowsBothBlocksAndTheTitleForEachKindOfRecord) {
    // Each Texts runs plain, milli, micro, nano, and {} means four empty strings. In the first row
    // 12 milli per hour is 0.012 plain, and 0.012 / 60 gives 0.0002 per minute; in the second
    // 0.012 * 8760 gives 105.12 per year. A time unit that is empty or out of range still fills
    // the upper block but makes the converted one 0. The labels tell those two apart: "/h" for
    // empty, blank for 7.
    struct Case {
        const char* name;
        int screen;
        std::optional<std::string> value, prefix, timeUnit;
        Texts upper, converted, labels;
        std::string title;
    } cases[] = {
        {"milli per hour on the per-minute screen", perMinute, "12", "2", "2",
         {"0.012", "12", "12000", "1.2e+07"}, {"0.0002", "0.2", "200", "200000"}, {"/h", "/h", "/h", "/h"},
         "12m /h \u2192 /min"},
        {"milli per hour on the per-year screen", perYear, "12", "2", "2",
         {"0.012", "12", "12000", "1.2e+07"}, {"105.12", "105120", "1.0512e+08", "1.0512e+11"}, {"/h", "/h", "/h", "/h"},
         "12m /h \u2192 /y"},
        {"the saved unit is the screen's", perHour, "12", "2", "2",
         {"0.012", "12", "12000", "1.2e+07"}, {"0.012", "12", "12000", "1.2e+07"}, {"/h", "/h", "/h", "/h"},
         "12m /h \u2192 /h"},
        {"per year on the per-second screen", perSecond, "1", "3", "4",
         {"1", "1000", "1e+06", "1e+09"}, {"3.17098e-08", "3.17098e-05", "0.0317098", "31.7098"}, {"/y", "/y", "/y", "/y"},
         "1 /y \u2192 /s"},
        {"plain unit per day on the per-year screen", perYear, "5", "3", "3",
         {"5", "5000", "5e+06", "5e+09"}, {"1825", "1.825e+06", "1.825e+09", "1.825e+12"}, {"/d", "/d", "/d", "/d"},
         "5 /d \u2192 /y"},
        {"negative value", perMinute, "-3", "3", "0",
         {"-3", "-3000", "-3e+06", "-3e+09"}, {"-180", "-180000", "-1.8e+08", "-1.8e+11"}, {"/s", "/s", "/s", "/s"},
         "-3 /s \u2192 /min"},
        {"nano per minute on the per-day screen", perDay, "2", "0", "1",
         {"2e-09", "2e-06", "0.002", "2"}, {"2.88e-06", "0.00288", "2.88", "2880"}, {"/min", "/min", "/min", "/min"},
         "2n /min \u2192 /d"},
        {"text after the number", perHour, "12abc", "1", "2",
         {"1.2e-05", "0.012", "12", "12000"}, {"1.2e-05", "0.012", "12", "12000"}, {"/h", "/h", "/h", "/h"},
         "12abc\u03bc /h \u2192 /h"},
        {"exactly 0", perDay, "0", "1", "2",
         {"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"/h", "/h", "/h", "/h"}, "0\u03bc /h \u2192 /d"},
        {"0.0", perHour, "0.0", "2", "2", {}, {}, {"/h", "/h", "/h", "/h"}, "m /h \u2192 /h"},
        {"zero with a minus sign", perSecond, "-0", "0", "1", {}, {}, {"/min", "/min", "/min", "/min"}, "n /min \u2192 /s"},
        {"letters only", perYear, "abc", "3", "2", {}, {}, {"/h", "/h", "/h", "/h"}, " /h \u2192 /y"},
        {"no time unit chosen", perMinute, "12", "2", "",
         {"0.012", "12", "12000", "1.2e+07"}, {"0", "0", "0", "0"}, {"/h", "/h", "/h", "/h"}, "12m /h \u2192 /min"},
        {"time unit 7 keeps the layout's labels", perMinute, "12", "2", "7",
         {"0.012", "12", "12000", "1.2e+07"}, {"0", "0", "0", "0"}, {"", "", "", ""}, "12m \u2192 /min"},
        {"no prefix chosen", perMinute, "12", "", "2", {}, {}, {"/h", "/h", "/h", "/h"}, " /h \u2192 /min"},
        {"no prefix stored at all", perDay, "12", std::nullopt, "3", {}, {}, {"/d", "/d", "/d", "/d"}, " /d \u2192 /d"},
        {"an all-empty record", perHour, "", "", "", {}, {}, {"/h", "/h", "/h", "/h"}, " /h \u2192 /h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saveForm(c.value, c.prefix, c.timeUnit);
        push(c.screen);
        EXPECT_EQ(upper(), c.upper);
        EXPECT_EQ(converted(), c.converted);
        EXPECT_EQ(labels(), c.labels);
        EXPECT_EQ(title(), c.title);
        // Each screen is popped before the next row, so the outlets looked up by name belong to
        // the screen just pushed.
        pop();
    }
}

// With nothing saved yet the form loads as an empty record, not as a missing one, so the labels
// still read "/h". The title shows "/h" for the unset time unit, whereas the mail subject and the
// upper half of the body leave it out.
TEST_F(RateScreen, FirstLaunchShowsTheEmptyRecord) {
    push(perHour);
    EXPECT_EQ(upper(), Texts{});
    EXPECT_EQ(converted(), Texts{});
    EXPECT_EQ(labels(), (Texts{"/h", "/h", "/h", "/h"}));
    EXPECT_EQ(title(), " /h \u2192 /h");
    EXPECT_EQ(sentMail(), (std::pair<std::string, std::string>{
                              " \u2192 /h", "\u2248 n<br>\u2248 \u03bc<br>\u2248 m<br>\u2248 <br><br>"
                                            "\u2248 n /h<br>\u2248 \u03bc /h<br>\u2248 m /h<br>\u2248  /h<br>"}));
}

TEST_F(RateScreen, WithoutARecordEveryFieldIsEmptyAndTheTitleNamesOnlyTheScreensUnit) {
    // A stored form that does not decode loads as no record.
    NSUserDefaults::standardUserDefaults().setObject(PlistValue(PlistValue::Data{'n', 'o'}), "FORM_INFORMATION");
    ASSERT_TRUE(NSUserDefaults::standardUserDefaults().synchronize());
    // These titles have ideographic spaces around the arrow and no saved unit before it. That sets
    // a missing record apart from an empty one, whose title uses ordinary spaces.
    const char* nilTitles[] = {"\u3000\u2192\u3000/s", "\u3000\u2192\u3000/min", "\u3000\u2192\u3000/h",
                               "\u3000\u2192\u3000/d", "\u3000\u2192\u3000/y"};
    for (int screen = 0; screen < 5; ++screen) {
        SCOPED_TRACE(screens[screen].className);
        push(screen);
        EXPECT_EQ(upper(), Texts{});
        EXPECT_EQ(converted(), Texts{});
        EXPECT_EQ(labels(), Texts{});
        EXPECT_EQ(title(), nilTitles[screen]);
        // The send button is there even without a record, and the mail below shows that it can be
        // used.
        EXPECT_NE(navigation().topViewController()->navigationItem()->rightBarButtonItem(), nullptr);
        pop();
    }
    push(perSecond);
    // The subject uses ordinary spaces again. The second half of the body names the screen's unit,
    // because that depends on the screen and not on the record.
    EXPECT_EQ(sentMail(), (std::pair<std::string, std::string>{
                              " \u2192 /s", "\u2248 n<br>\u2248 \u03bc<br>\u2248 m<br>\u2248 <br><br>"
                                            "\u2248 n /s<br>\u2248 \u03bc /s<br>\u2248 m /s<br>\u2248  /s<br>"}));
}

// sentMail() decodes the link before returning it, so only a literal link like these can pin down
// the escaping. Each body has the upper block, an empty line made by one more <br>, then the
// converted block, both from nano to plain.
TEST_F(RateScreen, MailsBothBlocksAsTheyShow) {
    saveForm("12", "2", "2");
    push(perMinute);
    tapRightBarButton();
    chooseSheetButton(0);
    // The per-year screen goes on top of the per-minute one without a pop, so the second mail also
    // shows that the button belongs to the topmost screen.
    push(perYear);
    tapRightBarButton();
    chooseSheetButton(0);
    EXPECT_EQ(openedURLs(), (std::vector<std::string>{
        "mailto:?subject=12m%20%2Fh%20%E2%86%92%20%2Fmin&body=%E2%89%88%201.2e%2B07n%20%2Fh%3Cbr%3E%E2%89%88%2012000"
        "%CE%BC%20%2Fh%3Cbr%3E%E2%89%88%2012m%20%2Fh%3Cbr%3E%E2%89%88%200.012%20%2Fh%3Cbr%3E%3Cbr%3E%E2%89%88%20200000n"
        "%20%2Fmin%3Cbr%3E%E2%89%88%20200%CE%BC%20%2Fmin%3Cbr%3E%E2%89%88%200.2m%20%2Fmin%3Cbr%3E%E2%89%88%200.0002%20"
        "%2Fmin%3Cbr%3E",
        "mailto:?subject=12m%20%2Fh%20%E2%86%92%20%2Fy&body=%E2%89%88%201.2e%2B07n%20%2Fh%3Cbr%3E%E2%89%88%2012000%CE"
        "%BC%20%2Fh%3Cbr%3E%E2%89%88%2012m%20%2Fh%3Cbr%3E%E2%89%88%200.012%20%2Fh%3Cbr%3E%3Cbr%3E%E2%89%88%201.0512e%2B"
        "11n%20%2Fy%3Cbr%3E%E2%89%88%201.0512e%2B08%CE%BC%20%2Fy%3Cbr%3E%E2%89%88%20105120m%20%2Fy%3Cbr%3E%E2%89%88%20"
        "105.12%20%2Fy%3Cbr%3E"}));
}

TEST_F(RateScreen, MailSubjectKeepsTheStoredTextAndDropsAnUnknownTimeUnit) {
    // The subject takes the stored text as it is, where the title drops a value that gives no
    // result. Without a prefix, "12" per hour is titled " /h → /h" but mailed as "12 /h → /h", and
    // "0.0" keeps its digits too. An unknown time unit disappears from the subject and the upper
    // block, and the converted block is mailed as zeros.
    struct Case {
        const char* name;
        int screen;
        std::optional<std::string> value, prefix, timeUnit;
        std::string subject, body;
    } cases[] = {
        {"no time unit chosen", perMinute, "12", "2", "", "12m \u2192 /min",
         "\u2248 1.2e+07n<br>\u2248 12000\u03bc<br>\u2248 12m<br>\u2248 0.012<br><br>"
         "\u2248 0n /min<br>\u2248 0\u03bc /min<br>\u2248 0m /min<br>\u2248 0 /min<br>"},
        {"time unit 7", perDay, "12", "2", "7", "12m \u2192 /d",
         "\u2248 1.2e+07n<br>\u2248 12000\u03bc<br>\u2248 12m<br>\u2248 0.012<br><br>"
         "\u2248 0n /d<br>\u2248 0\u03bc /d<br>\u2248 0m /d<br>\u2248 0 /d<br>"},
        {"no prefix chosen", perHour, "12", "", "2", "12 /h \u2192 /h",
         "\u2248 n /h<br>\u2248 \u03bc /h<br>\u2248 m /h<br>\u2248  /h<br><br>"
         "\u2248 n /h<br>\u2248 \u03bc /h<br>\u2248 m /h<br>\u2248  /h<br>"},
        {"a zero written as 0.0", perSecond, "0.0", "0", "0", "0.0n /s \u2192 /s",
         "\u2248 n /s<br>\u2248 \u03bc /s<br>\u2248 m /s<br>\u2248  /s<br><br>"
         "\u2248 n /s<br>\u2248 \u03bc /s<br>\u2248 m /s<br>\u2248  /s<br>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saveForm(c.value, c.prefix, c.timeUnit);
        push(c.screen);
        EXPECT_EQ(sentMail(), std::make_pair(c.subject, c.body));
        pop();
    }
}

TEST_F(RateScreen, SendSheetOffersOnlyTheMailAndCancelDoesNothing) {
    saveForm("12", "2", "2");
    push(perMinute);
    auto* right = navigation().topViewController()->navigationItem()->rightBarButtonItem();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->systemItem(), UIBarButtonSystemItemAction);

    tapRightBarButton();
    UIActionSheet* sheet = visibleSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), "Select action");
    EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleBlackTranslucent);
    EXPECT_EQ(sheet->tag(), 98);
    EXPECT_EQ(sheet->anchorItem(), nullptr);
    // With just one other button, Cancel has index 1.
    EXPECT_EQ(sheet->cancelButtonIndex(), 1);
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"Send Email", "Cancel"}));
    chooseSheetButton(1);
    EXPECT_EQ(visibleSheet(), nullptr);
    EXPECT_TRUE(openedURLs().empty());
    // The fields still hold the conversion of 12 milli per hour, so cancelling did not disturb the
    // screen.
    EXPECT_EQ(converted(), (Texts{"0.0002", "0.2", "200", "200000"}));

    // Only the send sheet's first button sends.
    UIActionSheet other(std::nullopt, nullptr, "Cancel", std::nullopt, {"Send Email"});
    // This sheet is never given the send sheet's tag, so index 0 alone must not be enough to send
    // a mail. The handler is called directly, without showing the sheet.
    screen<PreMiViewController>().actionSheetDidDismissWithButtonIndex(&other, 0);
    EXPECT_TRUE(openedURLs().empty());
}

TEST_F(RateScreen, SendButtonTitleIsLookedUpInTheStringTable) {
    // The fixture has already launched the app without a language argument, so it has to quit
    // before it can start in Japanese.
    quit();
    launch(UIUserInterfaceIdiom::Phone, {"-AppleLanguages", "(ja)"});
    push(perDay);
    tapRightBarButton();
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"\u30e1\u30fc\u30eb\u3067\u9001\u4fe1", "Cancel"}));
    // Only the send button is translated; the title and "Cancel" stay in English in this run.
    EXPECT_EQ(visibleSheet()->title(), "Select action");
    chooseSheetButton(0);
    EXPECT_EQ(openedURLs().size(), 1u);
}

TEST_F(RateScreen, ReadsTheRecordAfreshWhenTheViewLoadsAgain) {
    saveForm("12", "2", "2");
    push(perMinute);
    auto* perMinuteScreen = navigation().topViewController();
    // The second screen covers the first, whose view is then off screen and may be unloaded under
    // memory pressure. The navigation stack still holds the covered controller, so the plain
    // pointer stays valid.
    push(perYear);
    // The record changes while the per-minute view still exists with the old values, so the new
    // ones can show up only through a fresh load.
    saveForm("5", "3", "3");
    perMinuteScreen->didReceiveMemoryWarning();
    EXPECT_FALSE(perMinuteScreen->isViewLoaded());
    // The outlets must go together with the view; one field from each block stands for the rest.
    EXPECT_EQ(perMinuteScreen->outlet<UITextField>("resultField"), nullptr);
    EXPECT_EQ(perMinuteScreen->outlet<UITextField>("PnresultField"), nullptr);

    // Going back shows the per-minute screen again and makes it load a new view. 5 per day divided
    // by 1440 minutes gives 0.00347222, so the new record was read and not the earlier 12 milli
    // per hour.
    pop();
    EXPECT_EQ(upper(), (Texts{"5", "5000", "5e+06", "5e+09"}));
    EXPECT_EQ(converted(), (Texts{"0.00347222", "3.47222", "3472.22", "3.47222e+06"}));
    EXPECT_EQ(title(), "5 /d \u2192 /min");
}

TEST_F(RateScreen, TitleShowsTheSavedValueAsTypedAndCutsALongOneBeforeTheActionButton) {
    // The value begins with a 1 followed by markup and an escaped ampersand. A title drawn as rich
    // text would lose the tags and shorten "&amp;" to "&", so the drawn text must match character
    // for character.
    saveForm("1<i>2</i>&amp;", "3", "0");
    push(perMinute);
    const DrawnText drawn = drawnTitle();
    EXPECT_EQ(drawn.text, "1<i>2</i>&amp; /s \u2192 /min");
    EXPECT_TRUE(drawn.plainText);
    // The helper saves its own form and pushes its own screen, so this one is removed first.
    pop();

    expectTitleOfALongValueCut({UIInterfaceOrientationPortrait});
}
