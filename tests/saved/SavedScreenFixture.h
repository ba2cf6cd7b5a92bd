#pragma once
#include <memory>
#include <string>

#include "platform/foundation/NSBundle.h"
#include "platform/links/OutgoingLinks.h"
#include "tests/support/AppFixture.h"
#include "tests/support/Banners.h"

// The link a mail of these texts opens; the escaping itself is tested with the link helpers.
inline std::string mailLink(const std::string& recipient, const std::string& subject, const std::string& body) {
    return "mailto:" + recipient + "?subject=" + escapeForMailLink(subject) + "&body=" + escapeForMailLink(body);
}

// Pushes a saved-values screen made from its layout resource, as the main screen does.
class SavedScreenFixture : public AppFixture {
protected:
    template <class Screen>
    Screen& push(const std::string& layout) {
        auto screen = std::make_shared<Screen>();
        EXPECT_TRUE(screen->initWithNibName(layout, NSBundle::mainBundle()));
        navigation().pushViewController(screen, true);
        processEvents();
        return *screen;
    }

    // Every control of a tablet screen shows in both orientations (within x 640 and y 680), below
    // the iAd banner's 66 points and clear of the second network's banner at either place.
    static void expectTabletLayoutClearOf(const UIView& view, const CGRect& secondPortrait,
                                          const CGRect& secondLandscape) {
        auto overlaps = [](const CGRect& a, const CGRect& b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        };
        for (const auto& subview : view.subviews()) {
            if (isBanner(*subview)) continue;
            const CGRect& f = subview->frame();
            SCOPED_TRACE(std::to_string(f.x) + ", " + std::to_string(f.y));
            EXPECT_GE(f.y, 66);
            EXPECT_LE(f.x + f.width, 640);
            EXPECT_LE(f.y + f.height, 680);
            EXPECT_FALSE(overlaps(f, secondPortrait));
            EXPECT_FALSE(overlaps(f, secondLandscape));
        }
    }

    bool isBackOnTheRoot() { return navigation().viewControllers().size() == 1; }

    static ADBannerView& adView(UIViewController& screen) { return *subviewsOfClass<ADBannerView>(*screen.view()).at(0); }
    static SecondAdNetworkBannerView& second(UIViewController& screen) {
        return *subviewsOfClass<SecondAdNetworkBannerView>(*screen.view()).at(0);
    }

    // A tablet screen's banners as installed in portrait: the iAd banner parked above the view,
    // the second network's banner at its place, no third network's view.
    template <class Screen>
    static void expectInstalledTabletBanners(Screen& screen, const CGRect& secondPlace, const char* adUnitID) {
        ADBannerView& ad = adView(screen);
        EXPECT_EQ(ad.frame(), CGRectMake(0, -66, 768, 66));
        EXPECT_EQ(ad.delegate(), static_cast<ADBannerViewDelegate*>(&screen));
        EXPECT_EQ(ad.currentContentSizeIdentifier(), ADBannerContentSizeIdentifierPortrait);
        EXPECT_FALSE(screen.bannerIsVisible());
        EXPECT_EQ(second(screen).frame(), secondPlace);
        EXPECT_EQ(second(screen).adUnitID(), std::string(adUnitID));
        EXPECT_EQ(second(screen).rootViewController(), &screen);
        EXPECT_EQ(second(screen).requestCount(), 1);
        EXPECT_TRUE(subviewsOfClass<ThirdAdNetworkBannerView>(*screen.view()).empty());
    }

    // From portrait, through an iAd load, a turn to landscape, a failure and a turn back: the iAd
    // banner slides down to y 0 and back up and takes each orientation's size; the second
    // network's banner takes its place for each orientation and never makes way.
    template <class Screen>
    void expectTabletBannersThroughAnAdAndTurns(Screen& screen, const CGRect& secondPortrait,
                                                const CGRect& secondLandscape) {
        ADBannerView& ad = adView(screen);
        ad.adDidLoad();
        EXPECT_EQ(ad.frame(), CGRectMake(0, 0, 768, 66));
        EXPECT_EQ(runningAnimation(ad), "animateAdBannerOn");
        EXPECT_TRUE(screen.bannerIsVisible());
        EXPECT_EQ(second(screen).frame(), secondPortrait);

        ASSERT_TRUE(application().rotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft));
        EXPECT_EQ(second(screen).frame(), secondLandscape);
        EXPECT_EQ(ad.currentContentSizeIdentifier(), ADBannerContentSizeIdentifierLandscape);
        EXPECT_EQ(ad.frame(), CGRectMake(0, 0, 1024, 66));

        ad.adDidFail();
        EXPECT_EQ(ad.frame().y, -66);
        EXPECT_EQ(runningAnimation(ad), "animateAdBannerOff");
        EXPECT_FALSE(screen.bannerIsVisible());

        ASSERT_TRUE(application().rotateToInterfaceOrientation(UIInterfaceOrientationPortrait));
        EXPECT_EQ(second(screen).frame(), secondPortrait);
        EXPECT_EQ(ad.currentContentSizeIdentifier(), ADBannerContentSizeIdentifierPortrait);
    }
};
