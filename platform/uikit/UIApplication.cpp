#include "platform/uikit/UIApplication.h"

#include "platform/foundation/NSURL.h"

UIApplication& UIApplication::sharedApplication() {
    static UIApplication application;
    return application;
}

bool UIApplication::openURL(const NSURL* url) {
    if (!url || !opener_) return false;
    return opener_->openURL(url->absoluteString());
}

void UIApplication::setURLOpener(std::shared_ptr<URLOpener> opener) { opener_ = std::move(opener); }
