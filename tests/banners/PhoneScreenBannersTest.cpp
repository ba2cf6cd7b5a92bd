/*
 * Checks where the phone screens place their ad banners and how these trade places when an iAd
 * arrives or fails. SetUp launches the app as a phone; a test then opens a screen by its button on
 * the main screen and finds the banners in the live view through ShownBanners. Calling adDidLoad
 * or adDidFail on the iAd view plays the network's part, and the effect is read from frames,
 * hidden flags and animation names. Loops over several screens tap back after each one, because
 * the next button is on the main screen.
 */
#include <functional>

#include "platform/ads/ThirdAdNetworkManager.h"
#include "platform/banners/BannerSlot.h"
#include "tests/support/AppFixture.h"
#include "tests/support/Banners.h"

namespace {
class PhoneScreenBanners : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch(UIUserInterfaceIdiom::Phone);
    }
};

// The screen's banners, found among its view's subviews as a user sees them.
struct ShownBanners {
    ADBannerView* ad;
    SecondAdNetworkBannerView* second;
    ThirdAdNetworkBannerView* third;  // null on screens without one

    // Keeps plain pointers, so the result is good only while this view stays loaded. at(0) throws
    // if the iAd or the second network's view is missing, which fails the test; only the third may
    // be absent.
    explicit ShownBanners(UIView& view)
        : ad(subviewsOfClass<ADBannerView>(view).at(0)),
          second(subviewsOfClass<SecondAdNetworkBannerView>(view).at(0)),
          third(subviewsOfClass<ThirdAdNetworkBannerView>(view).empty()
                    ? nullptr
                    : subviewsOfClass<ThirdAdNetworkBannerView>(view).at(0)) {}
};
}  // namespace

// On the main screen the iAd waits at 416, directly below its slot (366 + 50), and on loading
// swaps places with the second network's banner. On the information screen it waits above the top
// edge at -50 and drops to 0, where the third network's view lies, so that view is hidden and the
// second stays at 344.
TEST_F(PhoneScreenBanners, IAdTakesTheSlotWhileItHasAnAdAndGivesItBack) {
    struct Case {
        const char* screen;
        const char* button;  // on the main screen; none for the main screen itself
        float parkedY, slotY;
        float secondY, secondYWhileIAdShows;
        bool hasThird;
        std::string adUnit;
    } cases[] = {
        {"main", nullptr, 416, 366, 366, 416, false, BuildSettings::adUnitPhone},
        {"favorites", "Favorites & Recents", 422, 211, 211, 422, false, BuildSettings::adUnitPhone},
        {"information", "Info", -50, 0, 344, 344, true, BuildSettings::adUnitPhoneInfo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        if (c.button) tap(button(c.button));
        UIViewController& screen = *navigation().topViewController();
        ShownBanners banners(*screen.view());
        EXPECT_EQ(banners.ad->frame(), CGRectMake(0, c.parkedY, 320, 50));
        // The controller type and the delegate interface are unrelated bases of the screen, so
        // getting from one to the other needs a dynamic_cast.
        EXPECT_EQ(banners.ad->delegate(), dynamic_cast<ADBannerViewDelegate*>(&screen));
        EXPECT_EQ(banners.second->frame(), CGRectMake(0, c.secondY, 320, 50));
        EXPECT_EQ(banners.second->adUnitID(), c.adUnit);
        EXPECT_EQ(banners.second->requestCount(), 1);
        EXPECT_EQ(banners.second->rootViewController(), &screen);
        EXPECT_EQ(banners.ad->requiredContentSizeIdentifiers(),
                  std::set<std::string>{ADBannerContentSizeIdentifier320x50});
        // Added in the order iAd, third, second: each lies above the ones before.
        std::vector<UIView*> order;
        // Later subviews are drawn over earlier ones, so the position in this list is the stacking
        // order.
        for (const auto& subview : screen.view()->subviews())
            if (isBanner(*subview)) order.push_back(subview.get());
        std::vector<UIView*> expected{banners.ad};
        if (banners.third) expected.push_back(banners.third);
        expected.push_back(banners.second);
        EXPECT_EQ(order, expected);
        ASSERT_EQ(banners.third != nullptr, c.hasThird);
        if (banners.third) {
            EXPECT_EQ(banners.third->frame(), CGRectMake(0, 0, 320, 50));
            EXPECT_FALSE(banners.third->isHidden());
        }

        // Catches a slide done by offset without checking for a shown ad: on the main screen that
        // would push 416 to 466.
        banners.ad->adDidFail();
        EXPECT_EQ(banners.ad->frame().y, c.parkedY) << "a failure before any ad moves nothing";
        EXPECT_EQ(banners.second->frame().y, c.secondY);

        banners.ad->adDidLoad();
        EXPECT_EQ(banners.ad->frame().y, c.slotY);
        EXPECT_EQ(runningAnimation(*banners.ad), "animateAdBannerOn");
        EXPECT_EQ(banners.second->frame().y, c.secondYWhileIAdShows);
        if (banners.third) {
            EXPECT_TRUE(banners.third->isHidden());
        }
        // Networks refresh their ads, so a load may come while one is showing; a second slide by
        // 50 would take the main screen's iAd from 366 to 316.
        banners.ad->adDidLoad();
        EXPECT_EQ(banners.ad->frame().y, c.slotY) << "a further ad changes nothing";
        EXPECT_EQ(banners.second->frame().y, c.secondYWhileIAdShows);

        banners.ad->adDidFail();
        EXPECT_EQ(banners.ad->frame().y, c.parkedY);
        EXPECT_EQ(runningAnimation(*banners.ad), "animateAdBannerOff");
        EXPECT_EQ(banners.second->frame().y, c.secondY);
        if (banners.third) {
            EXPECT_FALSE(banners.third->isHidden());
        }
        if (c.button) tapBack();
    }
}

TEST_F(PhoneScreenBanners, BannersLieAboveTheScreensControls) {
    // The empty opener means the main screen, which needs neither a tap nor a way back.
    for (const char* opener : {"", "Favorites & Recents", "Info", "\u2192 /min"}) {
        SCOPED_TRACE(opener);
        if (*opener) tap(button(opener));
        const auto& subviews = navigation().topViewController()->view()->subviews();
        bool bannerSeen = false;
        for (const auto& subview : subviews) {
            if (isBanner(*subview)) bannerSeen = true;
            else EXPECT_FALSE(bannerSeen) << "a control lies above a banner";
        }
        // Without this the loop would also pass on a screen that has no banners at all.
        EXPECT_TRUE(bannerSeen);
        if (*opener) tapBack();
    }
}

TEST_F(PhoneScreenBanners, PhoneScreensKeepThePortraitAndTheirBannerSize) {
    for (const char* opener : {"", "Favorites & Recents", "Info", "\u2192 /min"}) {
        SCOPED_TRACE(opener);
        if (*opener) tap(button(opener));
        EXPECT_FALSE(application().rotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft));
        EXPECT_EQ(ShownBanners(*navigation().topViewController()->view()).ad->currentContentSizeIdentifier(),
                  ADBannerContentSizeIdentifier320x50);
        if (*opener) tapBack();
    }
}

TEST_F(PhoneScreenBanners, ScreensWithTheThirdNetworkGiveItThePublisherIdentifier) {
    // The manager is shared by the whole process, so its identifier is overwritten first; what is
    // read after the tap must come from opening the screen.
    ThirdAdNetworkManager::sharedManager().setPublisherId("");
    tap(button("Info"));
    EXPECT_EQ(ThirdAdNetworkManager::sharedManager().publisherId(), BuildSettings::adPublisher);
}

TEST_F(PhoneScreenBanners, TheMainScreenGetsAFreshSetOfBannersAfterAnUnload) {
    UIViewController* root = navigation().topViewController();
    ShownBanners(*root->view()).ad->adDidLoad();
    // The unload has to happen while an ad is showing, or the reset checked below would prove
    // nothing.
    ASSERT_TRUE(dynamic_cast<BannerSlot*>(root)->bannerIsVisible());
    tap(button("Info"));
    application().didReceiveMemoryWarning();
    ASSERT_FALSE(root->isViewLoaded());
    tapBack();
    ShownBanners fresh(*root->view());
    // The controller outlives its view, so its flag must go back together with the banners; the
    // new iAd starts parked at 416.
    EXPECT_FALSE(dynamic_cast<BannerSlot*>(root)->bannerIsVisible());
    EXPECT_EQ(fresh.ad->frame().y, 416);
    EXPECT_EQ(fresh.second->frame().y, 366);
    // Loading the view again must not leave two iAd views in it.
    EXPECT_EQ(subviewsOfClass<ADBannerView>(*root->view()).size(), 1u);
}
