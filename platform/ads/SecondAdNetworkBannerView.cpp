/*
 * Counts the requests and fills the placeholder label, which stays out of the view tree until the
 * first request.
 */
#include "platform/ads/SecondAdNetworkBannerView.h"

#include "platform/uikit/UILabel.h"

SecondAdNetworkBannerView::SecondAdNetworkBannerView(const CGRect& frame)
    : UIView(frame), placeholder_(std::make_shared<UILabel>(CGRectMake(0, 0, frame.width, frame.height))) {
    setBackgroundColor("#e8e4d8");
}

void SecondAdNetworkBannerView::loadDefaultRequest() {
    ++requests_;
    placeholder_->setText("  Advertisement");
    placeholder_->setFrame(CGRectMake(0, 0, frame().width, frame().height));
    // A repeated request refreshes the label's text and frame without adding it again.
    if (!placeholder_->superview()) addSubview(placeholder_);
}
