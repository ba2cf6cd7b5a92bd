#pragma once

class ADBannerView;
struct NSError;

// What an iAd banner tells its delegate: an ad loaded, or none could be had.
class ADBannerViewDelegate {
public:
    virtual ~ADBannerViewDelegate() = default;
    virtual void bannerViewDidLoadAd(ADBannerView*) {}
    virtual void bannerViewDidFailToReceiveAdWithError(ADBannerView*, const NSError*) {}
};
