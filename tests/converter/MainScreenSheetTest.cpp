/*
 * Drives the phone's main screen through its send sheet and its clear sheet and checks what each
 * button leaves behind: opened links, stored form, recents and field texts. A typical test
 * launches the app, converts a value so that "=" saves it, opens a sheet and presses a button by
 * index. Opened links pile up in one log for the whole test, even across a quit and a new launch,
 * so helpers either compare its size before and after or expect the whole log. Expected mails come
 * from the same escaping function throughout, except in one test that spells the link out in full.
 */
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "platform/links/OutgoingLinks.h"
#include "tests/converter/MainScreenFixture.h"

namespace {
using Strings = std::vector<std::string>;

// The hosts come from the build settings, so the expected links follow the configuration the tests
// are built with.
const std::string jaPrefix = std::string("http://") + BuildSettings::hostJaEncyclopediaMobile;
const std::string enPrefix = std::string("http://") + BuildSettings::hostEnEncyclopediaMobile;
const std::string monitoringPage = std::string("http://") + BuildSettings::hostMonitoringMirror + "/pub/emergency/" +
                                   BuildSettings::hostMonitoring + "/monitoring/past_data.html";

class MainScreenSheets : public MainScreen {
protected:
    // "Send Email" through the sheet; the link it opened.
    std::string sentMail() {
        // Earlier links stay in the log, so only growth by exactly one shows that this press
        // opened something. If that fails, an empty string is returned, because back() on an empty
        // log would be undefined.
        const std::size_t before = openedURLs().size();
        tapRightBarButton();
        chooseSheetButton(0);
        EXPECT_EQ(openedURLs().size(), before + 1);
        return openedURLs().size() == before + 1 ? openedURLs().back() : std::string();
    }
    // The link of a mail to nobody (the escaping has tests of its own).
    static std::string mail(const std::string& subject, const std::string& body) {
        // Nothing stands between "mailto:" and "?", which leaves the recipient blank.
        return "mailto:?subject=" + escapeForMailLink(subject) + "&body=" + escapeForMailLink(body);
    }

    // Opens each reference page of the send sheet, buttons 1 to 4.
    Strings openEveryPage() {
        // Button 0 is the mail and button 5 is Cancel, so neither belongs in this loop. The sheet
        // closes after each choice and has to be opened again for the next one.
        for (int button = 1; button <= 4; ++button) {
            tapRightBarButton();
            chooseSheetButton(button);
        }
        // This is the whole log, not just the four new links: a second call in the same test
        // returns eight.
        return openedURLs();
    }
};
}  // namespace

TEST_F(MainScreenSheets, SendSheetInEnglishHasATitleAndTheEnglishButtons) {
    launch();
    // Typing brings the keyboard up first; without it the check that the sheet puts the keyboard
    // away would prove nothing.
    type(field("telNumberField"), "3");
    tapRightBarButton();
    EXPECT_FALSE(keyboardIsUp());
    UIActionSheet* sheet = visibleSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), "Select action");
    EXPECT_EQ(sheetButtonTitles(), (Strings{"Send Email", "radiation levels in Tokyo", "Sievert - Wikipedia (link)",
                                            "SI prefix - Wikipedia (link)", "E notation - Wikipedia (link)", "Cancel"}));
    EXPECT_EQ(sheet->cancelButtonIndex(), 5);
    EXPECT_EQ(sheet->tag(), 98);
    EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleBlackTranslucent);
    EXPECT_EQ(sheet->anchorItem(), nullptr);

    // Cancel must leave the typed value alone as well as open no link.
    chooseSheetButton(5);
    EXPECT_EQ(visibleSheet(), nullptr);
    EXPECT_TRUE(openedURLs().empty());
    EXPECT_EQ(field("telNumberField").text(), "3");
}

TEST_F(MainScreenSheets, SendSheetInJapaneseHasNoTitleAndTheJapaneseButtons) {
    // The launch argument overrides the preferred language for this run only.
    launch(UIUserInterfaceIdiom::Phone, {"-AppleLanguages", "(ja)"});
    tapRightBarButton();
    ASSERT_NE(visibleSheet(), nullptr);
    // The title is absent, which is not the same as an empty string.
    EXPECT_EQ(visibleSheet()->title(), std::nullopt);
    // The Japanese titles are keys of their own; "Cancel" is not looked up.
    EXPECT_EQ(sheetButtonTitles(),
              (Strings{"\u5024\u3092\u30e1\u30fc\u30eb\u3067\u9001\u4fe1",
                       "\u90fd\u5185\u306e\u74b0\u5883\u653e\u5c04\u7dda\u91cf(Link)",
                       "\u30b7\u30fc\u30d9\u30eb\u30c8 - Wikipedia",
                       "SI\u63a5\u982d\u8f9e(\u4e00\u89a7) - Wikipedia",
                       "\u6d6e\u52d5\u5c0f\u6570\u70b9\u8868\u8a18 - Weblio", "Cancel"}));
    EXPECT_EQ(visibleSheet()->tag(), 98);
    chooseSheetButton(5);
    EXPECT_TRUE(openedURLs().empty());
}

TEST_F(MainScreenSheets, ReferencePagesFollowTheLanguageOfTheMoment) {
    launch();
    EXPECT_EQ(openEveryPage(), (Strings{monitoringPage, enPrefix + "/wiki/Sievert#section_3",
                                        enPrefix + "/wiki/SI_prefix#section_1",
                                        enPrefix + "/wiki/Scientific_notation#section_2"}));
    // The log outlives the quit, so the second expected list starts with the four English links.
    // The monitoring page is the same in both languages; the other three change.
    quit();
    launch(UIUserInterfaceIdiom::Phone, {"-AppleLanguages", "(ja)"});
    EXPECT_EQ(openEveryPage(),
              (Strings{monitoringPage, enPrefix + "/wiki/Sievert#section_3", enPrefix + "/wiki/SI_prefix#section_1",
                       enPrefix + "/wiki/Scientific_notation#section_2", monitoringPage,
                       jaPrefix + "/wiki/%E3%82%B7%E3%83%BC%E3%83%99%E3%83%AB%E3%83%88#section_1",
                       jaPrefix + "/wiki/SI%E6%8E%A5%E9%A0%AD%E8%BE%9E#section_4",
                       std::string("http://") + BuildSettings::hostJaDictionary +
                           "/content/%E6%B5%AE%E5%8B%95%E5%B0%8F%E6%95%B0%E7%82%B9%E8%A1%A8%E8%A8%98"}));
}

// The link is written out literally, so a mistake in the escaping function cannot hide on both
// sides of the comparison. 12 milli is 0.012 plain, hence 1.2e+07 nano, 12000 micro and 12 milli.
// The body runs from nano to plain, the reverse of results(). The "+" of the exponent must appear
// as %2B, since some readers take a bare plus for a space.
TEST_F(MainScreenSheets, MailOfAConversionIsTheExactLink) {
    launch();
    convert("12", "a", milli, perHour);
    tapRightBarButton();
    chooseSheetButton(0);
    EXPECT_EQ(openedURLs(), (Strings{"mailto:?subject=12m%20%2Fh%20%3A%20a&body=%E2%89%88%201.2e%2B07n%20%2Fh%3Cbr%3E"
                                     "%E2%89%88%2012000%CE%BC%20%2Fh%3Cbr%3E%E2%89%88%2012m%20%2Fh%3Cbr%3E%E2%89%88%20"
                                     "0.012%20%2Fh%3Cbr%3E"}));
}

TEST_F(MainScreenSheets, TextsOfAnyScriptAreDrawnStoredAndMailedAsTyped) {
    // A value read as 1.5; a note with an emoji of two code points (skin tone) and markup.
    const std::string value = "1.5\u03bc\u653e\u5c04\U0001F600";
    // The note must come through as plain characters everywhere: the tags and the ampersand are
    // neither interpreted nor dropped.
    const std::string note = "\u03bcSv/h \u6771\u4eac \U0001F44D\U0001F3FD <b>&</b>";
    launch();
    convert(value, note, milli, perHour);
    EXPECT_EQ(shownText(field("telNumberField")), value);
    EXPECT_EQ(shownText(field("mapQueryField")), note);
    EXPECT_EQ(storedForm()->telNumber(), value);
    EXPECT_EQ(storedForm()->mapQuery(), note);
    EXPECT_EQ(recents()[0], std::make_pair(value, note));
    EXPECT_EQ(sentMail(), mail(value + "m /h : " + note, "\u2248 1.5e+06n /h<br>\u2248 1500\u03bc /h<br>"
                                                          "\u2248 1.5m /h<br>\u2248 0.0015 /h<br>"));

    // After a relaunch the fields are filled from the saved form, so this checks the stored text
    // as well as the text on screen.
    relaunch();
    EXPECT_EQ(shownText(field("telNumberField")), value);
    EXPECT_EQ(shownText(field("mapQueryField")), note);
}

TEST_F(MainScreenSheets, MailSubjectIsTheSavedValueAndTheBodyWhatTheResultsShow) {
    launch();
    // Before any conversion the subject is just the separator, and each body line keeps its prefix
    // sign with no number before it.
    EXPECT_EQ(sentMail(), mail(" : ", "\u2248 n<br>\u2248 \u03bc<br>\u2248 m<br>\u2248 <br>"));

    convert("3", "note", nano, perDay);
    // Typed and picked, not yet converted.
    retype(field("telNumberField"), "99");
    retype(field("mapQueryField"), "new");
    select(prefixControl(), micro);
    // The subject comes from the saved form and the body from the result fields, and neither moves
    // until "=" is pressed. So 3 nano per day is still mailed, with 3e-09 as the plain value,
    // although the screen now has 99 and micro selected.
    EXPECT_EQ(sentMail(), mail("3n /d : note", "\u2248 3n /d<br>\u2248 0.003\u03bc /d<br>\u2248 3e-06m /d<br>"
                                               "\u2248 3e-09 /d<br>"));
    EXPECT_FALSE(keyboardIsUp());
}

TEST_F(MainScreenSheets, MailLeavesOutAnUnknownPrefixOrTimeUnit) {
    // Prefix and time unit are stored as segment indexes in text form. An unknown prefix such as
    // "5" counts as plain, so 7 gives 7e+09 nano, and adds no sign to the subject. An absent
    // prefix leaves the results empty, yet the time unit is still written.
    struct Case {
        const char* name;
        std::optional<std::string> prefix, timeUnit;
        std::string subject, body;
    } cases[] = {
        {"plain unit per second", "3", "0", "7 /s : n", "\u2248 7e+09n /s<br>\u2248 7e+06\u03bc /s<br>\u2248 7000m /s<br>\u2248 7 /s<br>"},
        {"micro, no time unit chosen", "1", "", "7\u03bc : n",
         "\u2248 7000n<br>\u2248 7\u03bc<br>\u2248 0.007m<br>\u2248 7e-06<br>"},
        {"prefix 5 and time unit 9", "5", "9", "7 : n", "\u2248 7e+09n<br>\u2248 7e+06\u03bc<br>\u2248 7000m<br>\u2248 7<br>"},
        {"no prefix chosen", std::nullopt, "4", "7 /y : n", "\u2248 n /y<br>\u2248 \u03bc /y<br>\u2248 m /y<br>\u2248  /y<br>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quit();
        // The form is saved while the app is not running, so the next launch loads it into the
        // screen.
        storeForm("7", c.prefix, c.timeUnit, "n");
        launch();
        EXPECT_EQ(sentMail(), mail(c.subject, c.body));
    }
}

TEST_F(MainScreenSheets, MailWithoutAStoredFormHasOnlyTheSeparatorAsSubject) {
    storeUndecodable("FORM_INFORMATION");
    launch();
    EXPECT_EQ(sentMail(), mail(" : ", "\u2248 n<br>\u2248 \u03bc<br>\u2248 m<br>\u2248 <br>"));
}

TEST_F(MainScreenSheets, ClearEmptiesAndSavesTheFormButKeepsTheSegmentsAndTheRecents) {
    launch();
    convert("12", "abc", milli, perDay);
    // These two fields are filled after "=", so they are on screen when the sheet opens and Clear
    // has to empty them too.
    retype(field("mailAddressField"), "x");
    retype(field("searchQueryField"), "y");
    tap(button("Clear"));
    EXPECT_FALSE(keyboardIsUp());
    UIActionSheet* sheet = visibleSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), "Select action");
    EXPECT_EQ(sheetButtonTitles(), (Strings{"Clear", "Cancel"}));
    EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
    EXPECT_EQ(sheet->cancelButtonIndex(), 1);
    EXPECT_EQ(sheet->tag(), 99);
    EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleBlackTranslucent);

    chooseSheetButton(0);
    EXPECT_EQ(inputs(), Texts{});
    EXPECT_EQ(results(), Texts{});
    // The labels go blank although the time unit segment stays on per day. They return as "/d"
    // after the relaunch below, when the screen is filled from the stored index "3".
    EXPECT_EQ(labels(), Texts{});
    EXPECT_EQ(prefixControl().selectedSegmentIndex(), milli);
    EXPECT_EQ(timeUnitControl().selectedSegmentIndex(), perDay);
    auto form = storedForm();
    ASSERT_NE(form, nullptr);
    // Clearing saves empty strings, not absent values; an std::nullopt here would fail the
    // comparison.
    for (const auto* text : {&form->telNumber(), &form->mapQuery(), &form->mailAddress(), &form->searchQuery()})
        EXPECT_EQ(*text, "");
    EXPECT_EQ(form->mailType(), "2");
    EXPECT_EQ(form->preType(), "3");
    EXPECT_EQ(recents()[0], std::make_pair(std::string("12"), std::string("abc")));

    // A confirmation that answers nothing.
    sheet = visibleSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), "Done");
    EXPECT_EQ(sheetButtonTitles(), (Strings{"OK"}));
    EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
    // With no delegate, dismissing this sheet calls no handler, so its only button can neither
    // clear nor send again.
    EXPECT_EQ(sheet->delegate(), nullptr);
    EXPECT_EQ(sheet->tag(), 0);
    EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleBlackTranslucent);
    chooseSheetButton(0);
    EXPECT_EQ(visibleSheet(), nullptr);
    EXPECT_TRUE(openedURLs().empty());

    relaunch();
    EXPECT_EQ(inputs(), Texts{});
    EXPECT_EQ(results(), Texts{});
    EXPECT_EQ(labels(), all("/d"));
    EXPECT_EQ(timeUnitControl().selectedSegmentIndex(), perDay);
}

TEST_F(MainScreenSheets, CancellingTheClearSheetChangesNothing) {
    launch();
    convert("12", "abc", milli, perDay);
    tap(button("Clear"));
    chooseSheetButton(1);
    EXPECT_EQ(visibleSheet(), nullptr);
    EXPECT_EQ(field("telNumberField").text(), "12");
    // 12 milli in the order plain, milli, micro, nano: the results of the last conversion are
    // untouched.
    EXPECT_EQ(results(), (Texts{"0.012", "12", "12000", "1.2e+07"}));
    EXPECT_EQ(storedForm()->telNumber(), "12");
}

TEST_F(MainScreenSheets, SheetsOfOtherTagsRunNothing) {
    launch();
    convert("12", "abc", milli, perDay);
    auto& root = screen<RootViewController>();
    // The send sheet has tag 98 and the clear sheet 99, and the screen tells them apart by tag.
    // These values lie outside both, with 97 just next to them.
    for (int tag : {0, 11, 97}) {
        SCOPED_TRACE(tag);
        UIActionSheet other(std::nullopt, &root, "Cancel", "Clear", {"Send Email"});
        other.setTag(tag);
        // The handler is called directly with every button index, including 0, which would send or
        // clear if the tag were ignored.
        for (int button = 0; button < other.numberOfButtons(); ++button)
            root.actionSheetDidDismissWithButtonIndex(&other, button);
    }
    EXPECT_TRUE(openedURLs().empty());
    EXPECT_EQ(storedForm()->telNumber(), "12");
    EXPECT_EQ(field("telNumberField").text(), "12");
}
