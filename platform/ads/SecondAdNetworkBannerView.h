#pragma once
#include <memory>
#include <string>

#include "platform/uikit/UIView.h"

class UILabel;
class UIViewController;

// A local stand-in for the second ad network's banner: it takes its ad-unit identifier and the
// screen it would present from, and once asked for one default request it shows a plain
// placeholder by itself. It reports to nobody.
class SecondAdNetworkBannerView : public UIView {
public:
    explicit SecondAdNetworkBannerView(const CGRect& frame);

    const std::string& adUnitID() const { return adUnitID_; }
    void setAdUnitID(std::string identifier) { adUnitID_ = std::move(identifier); }
    UIViewController* rootViewController() const { return rootViewController_; }
    void setRootViewController(UIViewController* controller) { rootViewController_ = controller; }
    // Asks for one ad with nothing set on the request.
    void loadDefaultRequest();
    int requestCount() const { return requests_; }

private:
    std::string adUnitID_;
    UIViewController* rootViewController_ = nullptr;
    std::shared_ptr<UILabel> placeholder_;
    int requests_ = 0;
};
