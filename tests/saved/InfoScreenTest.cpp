/*
 * Drives the phone's information screen through its buttons and its send sheet, and compares the
 * links the application opens with links built from the build settings. A test opens the screen in
 * a given language, taps, and then reads openedURLs(), to which taps and sheet choices add at the
 * end. Tests that loop over the languages quit the application at the end of a pass, so the next
 * launch can bring in other launch arguments.
 */
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationItem.h"
#include "saved/LowerInfoViewController.h"
#include "tests/saved/InfoScreenMails.h"
#include "tests/saved/SavedScreenFixture.h"

namespace {
using BuildSettings::appsSearch;
using BuildSettings::storePage;
using BuildSettings::supportAddress;

class InfoScreen : public SavedScreenFixture {
protected:
    // The languages go in as a launch argument in property list form, so "(en, ja)" is an array
    // whose first entry is "en".
    LowerInfoViewController& open(const std::string& languages) {
        launch(UIUserInterfaceIdiom::Phone, {"-AppleLanguages", languages});
        return push<LowerInfoViewController>("LowerInfoView");
    }

    // The links opened by choosing the button of the send sheet.
    std::string sent(int index) {
        // Opens the sheet itself, so no sheet may be showing. The result is the newest link of the
        // whole list: a choice that opened nothing would give back an earlier link, which is why
        // the caller also checks the count.
        tapRightBarButton();
        chooseSheetButton(index);
        return openedURLs().empty() ? std::string() : openedURLs().back();
    }
};
}  // namespace

TEST_F(InfoScreen, IsTitledInfoAndLeavesTheBannerSlotsFree) {
    LowerInfoViewController& screen = open("(en)");
    EXPECT_EQ(title(), "Info");
    UIBarButtonItem* action = screen.navigationItem()->rightBarButtonItem();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->systemItem(), UIBarButtonSystemItemAction);
    EXPECT_EQ(action->target(), &screen);
    for (const auto& subview : screen.view()->subviews()) {
        if (isBanner(*subview)) continue;
        const CGRect& frame = subview->frame();
        EXPECT_GE(frame.y, 50);
        // Content keeps out of the top 50 points and the strip from y 344 to 394. A control at y
        // 300 may be 44 high, as it then ends at 344; with 45 it fails.
        EXPECT_TRUE(frame.y + frame.height <= 344 || frame.y >= 394) << frame.y;
    }
}

TEST_F(InfoScreen, ButtonsOpenTheSupportSiteTheNoteToTheMakerTheAppsSearchAndTheStorePage) {
    for (const auto& language : languages) {
        SCOPED_TRACE(language.languages);
        open(language.languages);
        // The comparison starts after this snapshot, so links from before these taps don't count.
        const std::vector<std::string> before = openedURLs();
        tap(button("Support site (web)"));
        tap(button("Mail to support"));
        tap(button("Tovrika's apps (store)"));
        tap(button("This app's store page"));
        // The note to the maker is the only mail with a recipient, and its body is empty.
        EXPECT_EQ(std::vector<std::string>(openedURLs().begin() + before.size(), openedURLs().end()),
                  (std::vector<std::string>{
                                    std::string("http://") + language.supportSite,
                                    noteToMaker,
                                    std::string("http://") + appsSearch,
                                    std::string("http://") + storePage,
                                }));
        EXPECT_EQ(visibleSheet(), nullptr);
        quit();
    }
}

TEST_F(InfoScreen, TheSendSheetMailsTheInformationOrTheAppLink) {
    for (const auto& language : languages) {
        SCOPED_TRACE(language.languages);
        LowerInfoViewController& screen = open(language.languages);
        const std::size_t before = openedURLs().size();
        tapRightBarButton();
        UIActionSheet* sheet = visibleSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->title(), "Select action");
        EXPECT_EQ(sheetButtonTitles(), language.sendButtons);
        EXPECT_EQ(sheet->tag(), 98);
        EXPECT_EQ(sheet->delegate(), &screen);
        EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleBlackTranslucent);
        // Cancel comes first, while the count must still equal before; the two sends below then
        // raise it by exactly two.
        chooseSheetButton(2);
        EXPECT_EQ(openedURLs().size(), before);
        EXPECT_EQ(visibleSheet(), nullptr);

        EXPECT_EQ(sent(0), infoMail(language.supportSite, supportAddress, storePage, appsSearch));
        EXPECT_EQ(sent(1), appLinkMail(storePage));
        EXPECT_EQ(openedURLs().size(), before + 2);
        quit();
    }
}

TEST_F(InfoScreen, TestsTheLanguageAfreshAtEachUse) {
    // No language argument here: NSUserDefaults searches launch arguments ahead of stored values,
    // so one would hide the "ja" set below.
    launch();
    push<LowerInfoViewController>("LowerInfoView");
    tap(button("Support site (web)"));
    NSUserDefaults::standardUserDefaults().setObject(PlistValue::Array{"ja"}, "AppleLanguages");
    tap(button("Support site (web)"));
    // This adds a third link at the end, so indexes 0 and 1 still mean the two taps.
    const std::string japaneseInfo = sent(0);
    EXPECT_EQ(openedURLs()[0], std::string("http://") + BuildSettings::supportSiteEn);
    EXPECT_EQ(openedURLs()[1], std::string("http://") + BuildSettings::supportSiteJa);
    EXPECT_EQ(japaneseInfo, infoMail(BuildSettings::supportSiteJa, supportAddress, storePage, appsSearch));
}
