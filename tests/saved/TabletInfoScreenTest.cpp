/*
 * Opens the tablet's info screen from the main screen and checks what a user gets from it: four
 * link fields, the links and mails made from them, the send sheet and the two banners. Actions go
 * to the drawn controls, and their results are read back from the list of opened URLs. The helpers
 * compare that list before and after an action, so they work repeatedly in one launch. Tests that
 * go through the languages quit after each round, because the support site is chosen when the view
 * loads.
 */
#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "converter/RootViewController_iPad.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationItem.h"
#include "saved/LowerInfoViewPadController.h"
#include "tests/saved/InfoScreenMails.h"
#include "tests/saved/SavedScreenFixture.h"

namespace {
using BuildSettings::appsSearch;
using BuildSettings::storePage;
using BuildSettings::supportAddress;

class TabletInfoScreen : public SavedScreenFixture {
protected:
    // The screen as the tablet's main screen opens it.
    LowerInfoViewPadController& open(const std::string& languages) {
        // The language goes in as a launch argument, so it is in place before the tap on "Info"
        // loads the view.
        launch(UIUserInterfaceIdiom::Pad, {"-AppleLanguages", languages});
        tap(button("Info"));
        return screen<LowerInfoViewPadController>();
    }

    // Fields count from 1: support site, support address, apps search, store page. field(3), for
    // example, is the outlet "recent3Field".
    UITextField& field(int n) { return outlet<UITextField>("recent" + std::to_string(n) + "Field"); }
    std::vector<std::string> fieldTexts() { return {field(1).text(), field(2).text(), field(3).text(), field(4).text()}; }
    void replace(int n, const std::string& text) {
        clear(field(n));
        type(field(n), text);
    }

    // The links opened by the four buttons, in their order.
    std::vector<std::string> linksOfTheButtons() {
        // A button that opens nothing makes the result shorter than four; it leaves no gap in the
        // list.
        const std::size_t before = openedURLs().size();
        for (const char* title :
             {"Support site (web)", "Mail to support", "Tovrika's apps (store)", "This app's store page"})
            tap(button(title));
        return {openedURLs().begin() + static_cast<std::ptrdiff_t>(before), openedURLs().end()};
    }
    // The link opened by choosing the button of the send sheet, or empty.
    std::string sent(int index) {
        // The count tells whether something was opened: after an earlier mail, back() alone would
        // still give that old one. Index 0 is the information mail, 1 the app link mail and 2
        // cancel.
        const std::size_t before = openedURLs().size();
        tapRightBarButton();
        chooseSheetButton(index);
        return openedURLs().size() == before ? std::string() : openedURLs().back();
    }
};
}  // namespace

TEST_F(TabletInfoScreen, OpensFromTheMainScreenInEveryOrientationWithItsLayoutClearOfTheBanners) {
    LowerInfoViewPadController& screen = open("(en)");
    EXPECT_EQ(title(), "Info");
    UIBarButtonItem* action = screen.navigationItem()->rightBarButtonItem();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->systemItem(), UIBarButtonSystemItemAction);
    EXPECT_EQ(action->target(), &screen);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(field(n).delegate(), static_cast<UITextFieldDelegate*>(&screen)) << n;
    expectTabletLayoutClearOf(*screen.view(), CGRectMake(445, 365, 300, 250), CGRectMake(445, 365, 300, 250));
    for (auto orientation : {UIInterfaceOrientationLandscapeRight, UIInterfaceOrientationPortraitUpsideDown,
                             UIInterfaceOrientationLandscapeLeft, UIInterfaceOrientationPortrait}) {
        SCOPED_TRACE(orientation);
        EXPECT_TRUE(screen.shouldAutorotateToInterfaceOrientation(orientation));
        EXPECT_TRUE(application().rotateToInterfaceOrientation(orientation));
    }
}

TEST_F(TabletInfoScreen, FieldsShowTheLinkTextsWithTheSupportSiteOfTheLanguageAtViewLoad) {
    for (const auto& language : languages) {
        SCOPED_TRACE(language.languages);
        open(language.languages);
        EXPECT_EQ(fieldTexts(), (std::vector<std::string>{language.supportSite, supportAddress, appsSearch, storePage}));
        EXPECT_EQ(linksOfTheButtons(), (std::vector<std::string>{std::string("http://") + language.supportSite,
                                                                 noteToMaker, std::string("http://") + appsSearch,
                                                                 std::string("http://") + storePage}));
        EXPECT_EQ(sent(0), infoMail(language.supportSite, supportAddress, storePage, appsSearch));
        EXPECT_EQ(sent(1), appLinkMail(storePage));
        EXPECT_EQ(visibleSheet(), nullptr);
        quit();
    }
}

TEST_F(TabletInfoScreen, LinkFieldsShowTheirTextsFromTheStartWithTheHost) {
    open("(en)");
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(firstShownCharacter(field(n)), 0) << field(n).text();
}

TEST_F(TabletInfoScreen, TheLanguageChosenAtViewLoadStaysUntilTheViewLoadsAgain) {
    // No language argument here: NSUserDefaults looks at arguments before stored values, so an
    // argument would hide the "ja" stored below.
    launch(UIUserInterfaceIdiom::Pad);
    tap(button("Info"));
    auto& screen = this->screen<LowerInfoViewPadController>();
    NSUserDefaults::standardUserDefaults().setObject(PlistValue::Array{"ja"}, "AppleLanguages");
    EXPECT_EQ(field(1).text(), BuildSettings::supportSiteEn);
    EXPECT_EQ(linksOfTheButtons().front(), std::string("http://") + BuildSettings::supportSiteEn);
    EXPECT_EQ(sent(0), infoMail(BuildSettings::supportSiteEn, supportAddress, storePage, appsSearch));

    // This edit must not survive: after the reload field 4 is expected to show the store page
    // again.
    replace(4, "edited.example/app");
    // The info screen has to be covered first, since the memory warning unloads only a view that
    // is not showing. The controller stays on the navigation stack, so the reference to it remains
    // valid while its view is gone.
    navigation().pushViewController(std::make_shared<UIViewController>(), true);
    processEvents();
    application().didReceiveMemoryWarning();
    processEvents();
    ASSERT_FALSE(screen.isViewLoaded());
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(screen.outletNamed("recent" + std::to_string(n) + "Field"), nullptr) << n;
    tapBack();
    EXPECT_EQ(fieldTexts(),
              (std::vector<std::string>{BuildSettings::supportSiteJa, supportAddress, appsSearch, storePage}));
}

TEST_F(TabletInfoScreen, LinksAndMailsUseTheChangedFieldsButTheNoteToTheMakerKeepsItsAddress) {
    open("(en)");
    replace(1, "help.example/");
    // The new address is expected in the information mail, while "Mail to support" still opens
    // noteToMaker.
    replace(2, "someone@else.example");
    replace(3, "apps.example/search");
    replace(4, "store.example/app/id1");
    EXPECT_EQ(linksOfTheButtons(), (std::vector<std::string>{"http://help.example/", noteToMaker,
                                                             "http://apps.example/search",
                                                             "http://store.example/app/id1"}));
    // The store page comes before the apps search in the information mail.
    EXPECT_EQ(sent(0), infoMail("help.example/", "someone@else.example", "store.example/app/id1", "apps.example/search"));
    EXPECT_EQ(sent(1), appLinkMail("store.example/app/id1"));
}

TEST_F(TabletInfoScreen, AFieldTextThatMakesNoLinkOpensNothing) {
    open("(en)");
    replace(3, "apps example");
    replace(4, "");
    const std::size_t before = openedURLs().size();
    tap(button("Tovrika's apps (store)"));
    EXPECT_EQ(openedURLs().size(), before);
    // An untouched field still gives its link, so the silence above comes from the text and not
    // from the recording.
    tap(button("Support site (web)"));
    EXPECT_EQ(openedURLs().size(), before + 1);
}

TEST_F(TabletInfoScreen, TheSendSheetHangsFromTheActionButtonWithoutStyleAndCancelSendsNothing) {
    for (const auto& language : languages) {
        SCOPED_TRACE(language.languages);
        LowerInfoViewPadController& screen = open(language.languages);
        tapRightBarButton();
        UIActionSheet* sheet = visibleSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->title(), "Select action");
        EXPECT_EQ(sheetButtonTitles(), language.sendButtons);
        EXPECT_EQ(sheet->cancelButtonIndex(), 2);
        EXPECT_EQ(sheet->tag(), 98);
        EXPECT_EQ(sheet->anchorItem(), screen.navigationItem()->rightBarButtonItem());
        EXPECT_EQ(sheet->actionSheetStyle(), UIActionSheetStyleAutomatic);
        EXPECT_EQ(sheet->delegate(), static_cast<UIActionSheetDelegate*>(&screen));
        chooseSheetButton(2);
        EXPECT_EQ(visibleSheet(), nullptr);
        EXPECT_TRUE(openedURLs().empty());
        quit();
    }
}

TEST_F(TabletInfoScreen, TheReturnKeyInALinkFieldIsLeftToThePlatform) {
    open("(en)");
    type(field(2), "x");
    // pressReturn() does not click, so the field has the focus that typing gave it, and the check
    // below shows whether Return took it away.
    pressReturn(field(2));
    EXPECT_TRUE(field(2).isFirstResponder());
    EXPECT_TRUE(openedURLs().empty());
}

TEST_F(TabletInfoScreen, IAdSlidesDownFromAboveAndTheSecondBannerNeverMoves) {
    LowerInfoViewPadController& screen = open("(en)");
    expectInstalledTabletBanners(screen, CGRectMake(445, 365, 300, 250), BuildSettings::adUnitPadInfo);
    expectTabletBannersThroughAnAdAndTurns(screen, CGRectMake(445, 365, 300, 250), CGRectMake(445, 365, 300, 250));
}

TEST_F(TabletInfoScreen, AppearingInLandscapeGivesTheLandscapeSizeAndLeavingDetachesTheBanner) {
    launch(UIUserInterfaceIdiom::Pad);
    ASSERT_TRUE(application().rotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft));
    // Shared ownership keeps the banner alive after the screen is popped, so it can still be
    // examined below. The inner block ends the scope of the screen reference before the pop.
    std::shared_ptr<ADBannerView> ad;
    {
        tap(button("Info"));
        auto& screen = this->screen<LowerInfoViewPadController>();
        EXPECT_EQ(adView(screen).currentContentSizeIdentifier(), ADBannerContentSizeIdentifierLandscape);
        EXPECT_EQ(second(screen).frame(), CGRectMake(445, 365, 300, 250));
        ad = std::static_pointer_cast<ADBannerView>(adView(screen).shared_from_this());
    }
    tapBack();
    EXPECT_EQ(ad->delegate(), nullptr);
    // A late ad must find no delegate. Nothing is checked afterwards: the test is that the call
    // returns without reaching the closed screen.
    ad->adDidLoad();
}
