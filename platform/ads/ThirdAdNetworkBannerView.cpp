/*
 * Decides at each window change whether the label has text, from the window and the shared
 * publisher identifier.
 */
#include "platform/ads/ThirdAdNetworkBannerView.h"

#include "platform/ads/ThirdAdNetworkManager.h"
#include "platform/uikit/UILabel.h"

ThirdAdNetworkBannerView::ThirdAdNetworkBannerView(const CGRect& frame)
    : UIView(frame), placeholder_(std::make_shared<UILabel>(CGRectMake(0, 0, frame.width, frame.height))) {
    setBackgroundColor("#dde8f0");
    addSubview(placeholder_);
}

void ThirdAdNetworkBannerView::didMoveToWindow() {
    // An identifier set later has no effect until the next window change.
    bool hasPublisher = !ThirdAdNetworkManager::sharedManager().publisherId().empty();
    placeholder_->setText(window() && hasPublisher ? "  Sponsored" : "");
}
