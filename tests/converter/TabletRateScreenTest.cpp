/*
 * Checks the five tablet rate screens mainly by comparing them with their phone twins, which read
 * the same saved record. A test saves a form first and then pushes a screen, which turns the
 * record into the saved values, the converted values, the unit labels and a title. Worked numbers,
 * a first launch and an unreadable record are checked against fixed texts. The tables of screens,
 * twins and layouts are parallel and share one index, so an entry added or moved in one must be
 * changed in the others too.
 */
#include "converter/PreDyViewPadController.h"
#include "converter/PreHrViewPadController.h"
#include "converter/PreMiViewPadController.h"
#include "converter/PreViewPadController.h"
#include "converter/PreYrViewPadController.h"
#include "converter/PreDyViewController.h"
#include "converter/PreHrViewController.h"
#include "converter/PreMiViewController.h"
#include "converter/PreViewController.h"
#include "converter/PreYrViewController.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UINavigationItem.h"
#include "tests/converter/RateScreenFixture.h"

namespace {
// The order must follow the indexes perSecond to perYear, because push() and the loops below use
// them to pick an entry here.
const std::array<Screen, 5> tabletScreens{{
    {"PreViewPadController", "PreViewPad", [] { return std::make_shared<PreViewPadController>(); }},
    {"PreMiViewPadController", "PreMiViewPad", [] { return std::make_shared<PreMiViewPadController>(); }},
    {"PreHrViewPadController", "PreHrViewPad", [] { return std::make_shared<PreHrViewPadController>(); }},
    {"PreDyViewPadController", "PreDyViewPad", [] { return std::make_shared<PreDyViewPadController>(); }},
    {"PreYrViewPadController", "PreYrViewPad", [] { return std::make_shared<PreYrViewPadController>(); }},
}};

// The phone twins, made directly: what they show for a record is what the tablet must show.
const std::function<std::shared_ptr<RateViewController>()> phoneTwins[] = {
    [] { return std::make_shared<PreViewController>(); },   [] { return std::make_shared<PreMiViewController>(); },
    [] { return std::make_shared<PreHrViewController>(); }, [] { return std::make_shared<PreDyViewController>(); },
    [] { return std::make_shared<PreYrViewController>(); },
};
// Layout i belongs to twin i above, and a twin has to be given its layout name before its view can
// load.
const char* phoneLayouts[] = {"PreView", "PreMiView", "PreHrView", "PreDyView", "PreYrView"};

// Passes the tablet idiom and the table above to the shared fixture, which supplies push(),
// saveForm() and the readers of the text blocks.
class TabletRateScreen : public RateScreenFixture {
protected:
    TabletRateScreen() : RateScreenFixture(UIUserInterfaceIdiom::Pad, tabletScreens) {}

    // The twelve texts and the title the screen on top shows.
    std::vector<std::string> shown() {
        // The order is saved values, converted values, labels, title. shownByPhoneTwin() lists its
        // outlets in the same order, since the two vectors are compared entry by entry.
        std::vector<std::string> all;
        for (const Texts& block : {upper(), converted(), labels()}) all.insert(all.end(), block.begin(), block.end());
        all.push_back(title());
        return all;
    }

    // The same, from the phone twin of a tablet screen, loaded on its own.
    static std::vector<std::string> shownByPhoneTwin(int screenIndex) {
        auto twin = phoneTwins[screenIndex]();
        twin->initWithNibName(phoneLayouts[screenIndex], NSBundle::mainBundle());
        // Called for its effect: asking for the view loads the layout and connects the outlets
        // that are read below.
        twin->view();
        std::vector<std::string> all;
        for (const char* name : {"resultField", "mresultField", "uresultField", "nresultField", "PresultField",
                                 "PmresultField", "PuresultField", "PnresultField", "resultpField", "mresultpField",
                                 "uresultpField", "nresultpField"})
            all.push_back(twin->outlet<UITextField>(name)->text());
        all.push_back(twin->navigationItem()->title());
        return all;
    }
};
}  // namespace

// Goes through the class registry by name instead of calling a constructor, so a missing
// registration fails here even though the other tests would still pass.
TEST_F(TabletRateScreen, EachClassIsRegisteredByNameAndLoadsItsOwnLayout) {
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.className);
        auto made = std::dynamic_pointer_cast<RateViewController>(ClassRegistry::shared().create(screen.className));
        ASSERT_NE(made, nullptr);
        // Compares the actual class of both objects, so a name registered for the wrong screen is
        // caught.
        EXPECT_EQ(typeid(*made), typeid(*screen.make()));
        // The controller names its layout without the tablet suffix: "PreView" plus "Pad" must
        // give "PreViewPad".
        EXPECT_EQ(std::string(made->members().layoutResource) + "Pad", screen.layout);
        ASSERT_TRUE(made->initWithNibName(screen.layout, NSBundle::mainBundle()));
        EXPECT_NO_THROW(made->view());
    }
}

// The records hold the form's values as text, with prefix and time unit as segment indexes. They
// cover a plain value, one without a prefix, a negative one, two spellings of zero and a wholly
// empty record.
TEST_F(TabletRateScreen, ShowsWhatItsPhoneTwinShowsInEveryOrientation) {
    struct Record {
        const char* value;
        const char* prefix;
        const char* timeUnit;
    } records[] = {{"12", "2", "2"}, {"5", "3", "3"}, {"-3", "3", "0"}, {"0", "1", "4"}, {"0.0", "2", "1"}, {"", "", ""}};
    for (const auto& record : records) {
        saveForm(record.value, record.prefix, record.timeUnit);
        for (int screen = perSecond; screen <= perYear; ++screen) {
            SCOPED_TRACE(std::string(tabletScreens[screen].className) + " with " + record.value);
            push(screen);
            // Built after saveForm(), so the twin reads the same record as the screen just pushed.
            // The result is kept for the turns, because a turn must not change any text.
            std::vector<std::string> expected = shownByPhoneTwin(screen);
            EXPECT_EQ(shown(), expected);
            // The turns end in portrait, so the next screen is pushed in the same orientation as
            // the first one.
            for (auto orientation : {UIInterfaceOrientationLandscapeRight, UIInterfaceOrientationLandscapeLeft,
                                     UIInterfaceOrientationPortraitUpsideDown, UIInterfaceOrientationPortrait}) {
                EXPECT_TRUE(application().rotateToInterfaceOrientation(orientation));
                EXPECT_EQ(shown(), expected);
            }
            pop();
        }
    }
}

TEST_F(TabletRateScreen, WorkedExamples) {
    saveForm("12", "2", "2");
    push(perMinute);
    EXPECT_EQ(labels(), (Texts{"/h", "/h", "/h", "/h"}));
    EXPECT_EQ(upper(), (Texts{"0.012", "12", "12000", "1.2e+07"}));
    // 12 m per hour divided by 60 is 0.2 m per minute, or 0.0002 without a prefix. 200000 has six
    // digits and is written out, while the seven or more digits of other values switch to an
    // exponent.
    EXPECT_EQ(converted(), (Texts{"0.0002", "0.2", "200", "200000"}));
    EXPECT_EQ(title(), "12m /h \u2192 /min");
    pop();

    saveForm("5", "3", "3");
    push(perYear);
    // 5 per day times 365 days is 1825 per year. The milli value 1825000 has seven digits and so
    // appears as 1.825e+06.
    EXPECT_EQ(converted(), (Texts{"1825", "1.825e+06", "1.825e+09", "1.825e+12"}));
    EXPECT_EQ(title(), "5 /d \u2192 /y");
}

// With nothing saved yet, the screen shows the starting unit "/h" and no numbers.
TEST_F(TabletRateScreen, FirstLaunchAndMissingRecord) {
    push(perSecond);
    EXPECT_EQ(labels(), (Texts{"/h", "/h", "/h", "/h"}));
    EXPECT_EQ(upper(), (Texts{"", "", "", ""}));
    EXPECT_EQ(title(), " /h \u2192 /s");
    pop();

    // One byte that is no archive stands in for the saved record. The screen must still open, now
    // without even a unit, and its title keeps wide spaces in place of the value and the old unit.
    NSUserDefaults::standardUserDefaults().setObject(PlistValue::Data{'x'}, "FORM_INFORMATION");
    push(perSecond);
    EXPECT_EQ(upper(), (Texts{"", "", "", ""}));
    EXPECT_EQ(labels(), (Texts{"", "", "", ""}));
    EXPECT_EQ(title(), "\u3000\u2192\u3000/s");
}

TEST_F(TabletRateScreen, SendSheetHangsFromTheActionButtonAndMailsLikeThePhone) {
    saveForm("12", "2", "2");
    push(perMinute);
    tapRightBarButton();
    UIActionSheet* sheet = visibleSheet();
    ASSERT_NE(sheet, nullptr);
    // Unlike the send sheet of the main screen, this one has no title at all, which is not the
    // same as an empty one.
    EXPECT_FALSE(sheet->title().has_value());
    EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{"Send Email", "Cancel"}));
    EXPECT_EQ(sheet->cancelButtonIndex(), 1);
    EXPECT_EQ(sheet->tag(), 98);
    EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleAutomatic);
    EXPECT_EQ(sheet->anchorItem(), navigation().topViewController()->navigationItem()->rightBarButtonItem());
    chooseSheetButton(1);
    EXPECT_TRUE(openedURLs().empty());

    // The sheet was cancelled above without opening a link, so the mail read here comes from a
    // second pass through it.
    auto [subject, body] = sentMail();
    EXPECT_EQ(subject, "12m /h \u2192 /min");
    // The mail lists each block from nano up to the value without a prefix, the reverse of the
    // order in the text fields.
    EXPECT_EQ(body, "\u2248 1.2e+07n /h<br>\u2248 12000\u03bc /h<br>\u2248 12m /h<br>\u2248 0.012 /h<br><br>"
                    "\u2248 200000n /min<br>\u2248 200\u03bc /min<br>\u2248 0.2m /min<br>\u2248 0.0002 /min<br>");
}

// The room for the title changes with the width of the bar, so the cut must be worked out again
// after each turn. A title cut for landscape would run under the action button in portrait.
TEST_F(TabletRateScreen, TitleOfALongValueIsCutBeforeTheActionButtonInEveryOrientation) {
    expectTitleOfALongValueCut({UIInterfaceOrientationPortrait, UIInterfaceOrientationLandscapeLeft,
                                UIInterfaceOrientationPortraitUpsideDown, UIInterfaceOrientationLandscapeRight});
}
