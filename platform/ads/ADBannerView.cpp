/*
 * Sends the delegate load and failure reports in turn, timed by the backend's delayed calls.
 * Entering a window starts the chain, and each report books its opposite. A pending call finds out
 * for itself whether the banner still exists, is on screen and may get ads, and ends the chain
 * otherwise.
 */
#include "platform/ads/ADBannerView.h"

#include "platform/foundation/NSError.h"
#include "platform/uikit/Backend.h"
#include "platform/uikit/UILabel.h"

namespace {
bool localSourceEnabled = true;
constexpr double firstAdAfter = 2;
constexpr double adShownFor = 30;
constexpr double noAdFor = 10;
constexpr float phoneBannerHeight = 50;
constexpr float tabletBannerHeight = 66;
}  // namespace

ADBannerView::ADBannerView(const CGRect& frame) : UIView(frame), placeholder_(std::make_shared<UILabel>()) {
    setBackgroundColor("#c9d3e3");
    placeholder_->setText("  iAd — advertisement");
    addSubview(placeholder_);
}

ADBannerView::~ADBannerView() = default;

void ADBannerView::setCurrentContentSizeIdentifier(const std::string& identifier) {
    current_ = identifier;
    // Starting from the current frame keeps the origin, and also the size when the identifier is
    // none of the three.
    CGRect bounds = frame();
    if (identifier == ADBannerContentSizeIdentifier320x50) {
        bounds.width = 320, bounds.height = phoneBannerHeight;
    } else if (identifier == ADBannerContentSizeIdentifierPortrait) {
        bounds.width = 768, bounds.height = tabletBannerHeight;
    } else if (identifier == ADBannerContentSizeIdentifierLandscape) {
        bounds.width = 1024, bounds.height = tabletBannerHeight;
    }
    setFrame(bounds);
    placeholder_->setFrame(CGRectMake(0, 0, bounds.width, bounds.height));
}

void ADBannerView::adDidLoad() {
    // The delegate may drop its reference to the banner during the call, so this one keeps the
    // object alive until the method returns. The banner must be owned by a shared_ptr, or
    // shared_from_this throws.
    auto keepAlive = shared_from_this();
    if (delegate_) delegate_->bannerViewDidLoadAd(this);
}

void ADBannerView::adDidFail() {
    auto keepAlive = shared_from_this();
    NSError error{"ADErrorDomain", 1};
    if (delegate_) delegate_->bannerViewDidFailToReceiveAdWithError(this, &error);
}

void ADBannerView::setLocalAdSourceEnabled(bool enabled) { localSourceEnabled = enabled; }

void ADBannerView::didMoveToWindow() {
    // A report already pending carries the chain on, so a second one is not started beside it.
    if (window() && !scheduled_) scheduleNextReport(true, firstAdAfter);
}

void ADBannerView::scheduleNextReport(bool load, double seconds) {
    Backend* backend = Backend::current();
    if (!backend || !localSourceEnabled) return;
    scheduled_ = true;
    // Weak, so that a waiting call does not keep a discarded banner alive.
    std::weak_ptr<NSObject> weak = shared_from_this();
    backend->performAfterDelay(seconds, [weak, load] {
        auto banner = std::static_pointer_cast<ADBannerView>(weak.lock());
        if (!banner || !localSourceEnabled) return;
        // Cleared before the window test, so that a banner found off screen can start again with a
        // load when it is put back.
        banner->scheduled_ = false;
        if (!banner->window()) return;
        if (load) banner->adDidLoad(); else banner->adDidFail();
        // With the delays above, loads come 2 and 42 seconds after the start, with a failure
        // between them at 32.
        banner->scheduleNextReport(!load, load ? adShownFor : noAdFor);
    });
}
