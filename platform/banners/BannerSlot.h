#pragma once
#include <memory>

#include "platform/ads/ADBannerView.h"
#include "platform/ads/SecondAdNetworkBannerView.h"
#include "platform/ads/ThirdAdNetworkBannerView.h"
#include "platform/banners/BannerLayout.h"
#include "platform/uikit/UIViewController.h"

// A screen's banners, as a base of the screen: the iAd banner waits parked outside the view until
// it has an ad, then slides into its slot while the other networks' banners make way; when iAd
// fails it slides out and they come back. The screen installs the three banners at the points of
// its set-up that it chooses, and is the iAd banner's delegate.
class BannerSlot : public ADBannerViewDelegate {
public:
    explicit BannerSlot(const BannerLayout& layout) : layout_(layout) {}

    void installAdBanner(UIView& view);
    void installThirdBanner(UIView& view);
    // The second network's banner at its place for the orientation, presenting from the screen.
    void installSecondBanner(UIView& view, UIViewController* screen, UIInterfaceOrientation orientation);

    bool bannerIsVisible() const { return bannerIsVisible_; }
    void setBannerIsVisible(bool visible) { bannerIsVisible_ = visible; }
    void bannerViewDidLoadAd(ADBannerView* banner) override;
    void bannerViewDidFailToReceiveAdWithError(ADBannerView* banner, const NSError* error) override;

    // The tablet's iAd banner shows its landscape or portrait size.
    void setAdSizeForOrientation(UIInterfaceOrientation orientation);
    // Before a turn: the second network's banner moves to its place for the orientation, then
    // the iAd banner takes the orientation's size.
    void rotateTo(UIInterfaceOrientation orientation);

    // The iAd banner forgets its delegate, then the banners are let go: iAd, third, second.
    void tearDown();

    static bool isLandscape(UIInterfaceOrientation orientation);

private:
    const BannerLayout& layout_;
    std::shared_ptr<ADBannerView> adView;
    bool bannerIsVisible_ = false;
    std::shared_ptr<ThirdAdNetworkBannerView> thirdBannerView;
    std::shared_ptr<SecondAdNetworkBannerView> bannerView_;
};
