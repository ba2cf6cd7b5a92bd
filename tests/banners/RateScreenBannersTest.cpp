/*
 * Checks the banners of the rate screens, on the phone with PreMiViewController and on the tablet
 * with PreMiViewPadController. A test launches the app for one idiom, pushes the screen directly
 * instead of tapping through to it, and drives the iAd view by hand with adDidLoad and adDidFail.
 * The helpers look the banners up in the screen's current view at each call, so they also find the
 * new ones after a reload. Besides places and animations, the tests cover rotation and the
 * lifetime of banners when a screen is left or its view is unloaded.
 */
#include "converter/PreMiViewController.h"
#include "converter/PreMiViewPadController.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSUserDefaults.h"
#include "tests/support/AppFixture.h"
#include "tests/support/Banners.h"

namespace {
class RateScreenBanners : public AppFixture {
protected:
    // Builds a screen from its layout, pushes it and lets pending events run, so that callers see
    // it settled. The navigation stack keeps the screen alive, not the caller: the returned
    // reference must not be used once the screen has been popped.
    template <class Screen>
    Screen& push(const char* layout) {
        auto screen = std::make_shared<Screen>();
        EXPECT_TRUE(screen->initWithNibName(layout, NSBundle::mainBundle()));
        navigation().pushViewController(screen, true);
        processEvents();
        return *screen;
    }
    // Goes through view(), which in UIKit loads a view that is not there; calling this on an
    // unloaded screen would therefore bring the view back.
    static ADBannerView& adView(UIViewController& screen) { return *subviewsOfClass<ADBannerView>(*screen.view()).at(0); }
    static SecondAdNetworkBannerView& second(UIViewController& screen) {
        return *subviewsOfClass<SecondAdNetworkBannerView>(*screen.view()).at(0);
    }
    static ThirdAdNetworkBannerView& third(UIViewController& screen) {
        return *subviewsOfClass<ThirdAdNetworkBannerView>(*screen.view()).at(0);
    }
};
}  // namespace

// The iAd waits at 417 and slides to 367, the third network's place, so that view is hidden
// meanwhile. The second network's banner sits at the top, out of the way, and keeps its frame.
TEST_F(RateScreenBanners, PhoneIAdSlidesUpOverTheThirdNetworksViewAndBack) {
    launch(UIUserInterfaceIdiom::Phone);
    auto& screen = push<PreMiViewController>("PreMiView");
    ADBannerView& ad = adView(screen);
    EXPECT_EQ(ad.frame(), CGRectMake(0, 417, 320, 50));
    EXPECT_EQ(ad.delegate(), static_cast<ADBannerViewDelegate*>(&screen));
    EXPECT_EQ(ad.currentContentSizeIdentifier(), ADBannerContentSizeIdentifier320x50);
    EXPECT_EQ(third(screen).frame(), CGRectMake(0, 367, 320, 50));
    EXPECT_FALSE(third(screen).isHidden());
    EXPECT_EQ(second(screen).frame(), CGRectMake(0, 0, 320, 50));
    EXPECT_EQ(second(screen).adUnitID(), BuildSettings::adUnitPhone);
    EXPECT_EQ(second(screen).rootViewController(), &screen);
    EXPECT_EQ(second(screen).requestCount(), 1);
    EXPECT_FALSE(screen.bannerIsVisible());

    ad.adDidFail();
    EXPECT_EQ(ad.frame().y, 417) << "a failure before any ad moves nothing";
    EXPECT_FALSE(third(screen).isHidden());

    ad.adDidLoad();
    EXPECT_TRUE(third(screen).isHidden());
    EXPECT_EQ(ad.frame(), CGRectMake(0, 367, 320, 50));
    EXPECT_EQ(runningAnimation(ad), "animateAdBannerOn");
    EXPECT_TRUE(screen.bannerIsVisible());
    ad.adDidLoad();
    EXPECT_EQ(ad.frame().y, 367) << "a second ad in view changes nothing";

    ad.adDidFail();
    EXPECT_FALSE(third(screen).isHidden());
    EXPECT_EQ(ad.frame().y, 417);
    EXPECT_EQ(runningAnimation(ad), "animateAdBannerOff");
    EXPECT_FALSE(screen.bannerIsVisible());
    EXPECT_EQ(second(screen).frame(), CGRectMake(0, 0, 320, 50));
}

TEST_F(RateScreenBanners, TabletBannersFollowTheOrientation) {
    launch(UIUserInterfaceIdiom::Pad);
    auto& screen = push<PreMiViewPadController>("PreMiViewPad");
    ADBannerView& ad = adView(screen);
    // Parked above the top edge by its own height of 66; a loaded ad comes down to 0.
    EXPECT_EQ(ad.frame(), CGRectMake(0, -66, 768, 66));
    EXPECT_EQ(ad.requiredContentSizeIdentifiers(),
              (std::set<std::string>{ADBannerContentSizeIdentifierPortrait, ADBannerContentSizeIdentifierLandscape}));
    EXPECT_EQ(second(screen).frame(), CGRectMake(227, 696, 300, 250));
    EXPECT_EQ(second(screen).adUnitID(), BuildSettings::adUnitPad);
    EXPECT_TRUE(subviewsOfClass<ThirdAdNetworkBannerView>(*screen.view()).empty());

    ASSERT_TRUE(application().rotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft));
    EXPECT_EQ(second(screen).frame(), CGRectMake(650, 236, 300, 250));
    EXPECT_EQ(ad.currentContentSizeIdentifier(), ADBannerContentSizeIdentifierLandscape);
    EXPECT_EQ(ad.frame(), CGRectMake(0, -66, 1024, 66));

    ad.adDidLoad();
    EXPECT_EQ(ad.frame(), CGRectMake(0, 0, 1024, 66));
    // The second network's box starts at 236, well below the 66 points the iAd covers, so nothing
    // has to move.
    EXPECT_EQ(second(screen).frame(), CGRectMake(650, 236, 300, 250)) << "tablet banners do not make way";

    // Upside down counts as portrait: the box returns to the same place as at the start.
    ASSERT_TRUE(application().rotateToInterfaceOrientation(UIInterfaceOrientationPortraitUpsideDown));
    EXPECT_EQ(second(screen).frame(), CGRectMake(227, 696, 300, 250));
    EXPECT_EQ(ad.currentContentSizeIdentifier(), ADBannerContentSizeIdentifierPortrait);
}

TEST_F(RateScreenBanners, TabletScreenOpenedInLandscapeStartsWithTheLandscapePlaces) {
    launch(UIUserInterfaceIdiom::Pad);
    // This first screen only carries the rotation. The second is pushed after the turn, so its
    // places must come from opening, not from a rotation callback.
    push<PreMiViewPadController>("PreMiViewPad");
    ASSERT_TRUE(application().rotateToInterfaceOrientation(UIInterfaceOrientationLandscapeRight));
    auto& opened = push<PreMiViewPadController>("PreMiViewPad");
    EXPECT_EQ(second(opened).frame(), CGRectMake(650, 236, 300, 250));
    EXPECT_EQ(adView(opened).currentContentSizeIdentifier(), ADBannerContentSizeIdentifierLandscape);
}

TEST_F(RateScreenBanners, LeavingAScreenDetachesItFromItsIAdBanner) {
    launch(UIUserInterfaceIdiom::Phone);
    std::shared_ptr<ADBannerView> ad;
    {
        auto& screen = push<PreMiViewController>("PreMiView");
        // Holding the banner keeps it alive after its screen is gone. shared_from_this yields the
        // base type, hence the cast.
        ad = std::static_pointer_cast<ADBannerView>(adView(screen).shared_from_this());
    }
    tapBack();
    EXPECT_EQ(ad->delegate(), nullptr);
    // An ad can arrive after the screen has been left; with a delegate still set, this would call
    // into a destroyed screen.
    ad->adDidLoad();
}

TEST_F(RateScreenBanners, AnUnloadedViewGetsAFreshSetOfBannersWhenItLoadsAgain) {
    launch(UIUserInterfaceIdiom::Phone);
    auto& screen = push<PreMiViewController>("PreMiView");
    adView(screen).adDidLoad();
    ASSERT_TRUE(screen.bannerIsVisible());
    auto covering = std::make_shared<UIViewController>();
    navigation().pushViewController(covering, true);
    // Weak, so that the test itself does not keep the banner alive, and taken before the warning,
    // while the view still exists.
    std::weak_ptr<NSObject> oldBanner = adView(screen).shared_from_this();

    // Only a covered screen gives up its view, which is why another controller was pushed on top.
    application().didReceiveMemoryWarning();
    processEvents();
    ASSERT_FALSE(screen.isViewLoaded());
    EXPECT_TRUE(oldBanner.expired());

    tapBack();
    EXPECT_FALSE(screen.bannerIsVisible());
    EXPECT_EQ(adView(screen).frame().y, 417);
    EXPECT_FALSE(third(screen).isHidden());
}

TEST_F(RateScreenBanners, TabletInstallsTheSecondNetworksBannerLastAlsoWithoutARecord) {
    launch(UIUserInterfaceIdiom::Pad);
    for (bool withRecord : {true, false}) {
        SCOPED_TRACE(withRecord ? "a record" : "no record");
        // A single byte is no valid archive, so the form record fails to decode on the second
        // pass.
        if (!withRecord) NSUserDefaults::standardUserDefaults().setObject(PlistValue::Data{'x'}, "FORM_INFORMATION");
        auto& screen = push<PreMiViewPadController>("PreMiViewPad");
        const auto& subviews = screen.view()->subviews();
        // If there were fewer than two subviews, the unsigned subtraction would wrap around and
        // at() would throw instead of reading past the list.
        EXPECT_NE(dynamic_cast<ADBannerView*>(subviews.at(subviews.size() - 2).get()), nullptr);
        EXPECT_NE(dynamic_cast<SecondAdNetworkBannerView*>(subviews.back().get()), nullptr);
        tapBack();
    }
}
