/*
 * Swaps a screen's banners as the iAd banner reports loads and failures. Frames move by relative
 * offsets, so bannerIsVisible_ has to agree with where the iAd banner really is: it lets each
 * slide happen once before the opposite one. The screen installs the banners first and calls
 * tearDown when it is done with them.
 */
#include "platform/banners/BannerSlot.h"

#include "BuildSettings.h"
#include "platform/ads/ThirdAdNetworkManager.h"

bool BannerSlot::isLandscape(UIInterfaceOrientation orientation) {
    return orientation == UIInterfaceOrientationLandscapeRight || orientation == UIInterfaceOrientationLandscapeLeft;
}

void BannerSlot::installAdBanner(UIView& view) {
    adView = std::make_shared<ADBannerView>(layout_.adRect);
    // On the phone main screen this takes the banner from y 366 to 416. The size set next keeps
    // that origin.
    adView->setFrame(CGRectOffset(adView->frame(), 0, layout_.parkingOffset));
    if (layout_.tablet) {
        adView->setRequiredContentSizeIdentifiers(
            {ADBannerContentSizeIdentifierPortrait, ADBannerContentSizeIdentifierLandscape});
        adView->setCurrentContentSizeIdentifier(ADBannerContentSizeIdentifierPortrait);
    } else {
        adView->setRequiredContentSizeIdentifiers({ADBannerContentSizeIdentifier320x50});
        adView->setCurrentContentSizeIdentifier(ADBannerContentSizeIdentifier320x50);
    }
    view.addSubview(adView);
    adView->setDelegate(this);
    // The banner is parked, so the first load report must find the flag false or it would be
    // ignored.
    setBannerIsVisible(false);
}

void BannerSlot::installThirdBanner(UIView& view) {
    // The banner reads the identifier when it enters a window, so it is set before the view is
    // added.
    ThirdAdNetworkManager::sharedManager().setPublisherId(BuildSettings::adPublisher);
    // The layout must have a third place; of the layouts in BannerLayout, phoneRate and phoneInfo
    // do.
    thirdBannerView = std::make_shared<ThirdAdNetworkBannerView>(*layout_.third);
    view.addSubview(thirdBannerView);
    thirdBannerView->setHidden(false);
}

void BannerSlot::installSecondBanner(UIView& view, UIViewController* screen, UIInterfaceOrientation orientation) {
    bannerView_ = std::make_shared<SecondAdNetworkBannerView>(isLandscape(orientation) ? layout_.secondLandscape
                                                                                       : layout_.secondPortrait);
    bannerView_->setAdUnitID(layout_.adUnitID);
    bannerView_->setRootViewController(screen);
    view.addSubview(bannerView_);
    bannerView_->loadDefaultRequest();
}

void BannerSlot::bannerViewDidLoadAd(ADBannerView*) {
    // A repeated load would shift everything again, on the phone main screen from y 366 to 316.
    if (bannerIsVisible()) return;
    if (layout_.fallbackShift != 0 && bannerView_)
        bannerView_->setFrame(CGRectOffset(bannerView_->frame(), 0, layout_.fallbackShift));
    // Null on a screen that installed no third banner.
    if (thirdBannerView) thirdBannerView->setHidden(true);
    // The other banners have already made way, so the iAd slide is the one frame change inside the
    // animation block.
    UIView::beginAnimations("animateAdBannerOn", nullptr);
    adView->setFrame(CGRectOffset(adView->frame(), 0, -layout_.parkingOffset));
    UIView::commitAnimations();
    setBannerIsVisible(true);
}

// The error is not looked at: a failure only swaps the banners back.
void BannerSlot::bannerViewDidFailToReceiveAdWithError(ADBannerView*, const NSError*) {
    // A failure before any load finds the banner still parked, and moving it would push it further
    // out.
    if (!bannerIsVisible()) return;
    // Each step undoes its counterpart in bannerViewDidLoadAd, so both methods must use the same
    // offsets.
    if (layout_.fallbackShift != 0 && bannerView_)
        bannerView_->setFrame(CGRectOffset(bannerView_->frame(), 0, -layout_.fallbackShift));
    if (thirdBannerView) thirdBannerView->setHidden(false);
    UIView::beginAnimations("animateAdBannerOff", nullptr);
    adView->setFrame(CGRectOffset(adView->frame(), 0, layout_.parkingOffset));
    UIView::commitAnimations();
    setBannerIsVisible(false);
}

void BannerSlot::setAdSizeForOrientation(UIInterfaceOrientation orientation) {
    // Allows a turn before the iAd banner is installed. The sizes below are the tablet ones, so
    // this is meant for tablet layouts.
    if (!adView) return;
    adView->setCurrentContentSizeIdentifier(isLandscape(orientation) ? ADBannerContentSizeIdentifierLandscape
                                                                     : ADBannerContentSizeIdentifierPortrait);
}

void BannerSlot::rotateTo(UIInterfaceOrientation orientation) {
    // Sets the place outright and so drops any fallback shift; the tablet layouts have none.
    if (bannerView_) bannerView_->setFrame(isLandscape(orientation) ? layout_.secondLandscape : layout_.secondPortrait);
    setAdSizeForOrientation(orientation);
}

void BannerSlot::tearDown() {
    // The banner holds a plain pointer to this slot and may outlive the reset through another
    // reference, such as the one it takes during a report.
    if (adView) adView->setDelegate(nullptr);
    adView.reset();
    thirdBannerView.reset();
    bannerView_.reset();
}
