#pragma once
#include <memory>

#include "platform/uikit/UIView.h"

class UILabel;

// A local stand-in for the third ad network's banner: in a screen's view, with the shared
// manager holding a publisher identifier, it shows a plain placeholder by itself.
class ThirdAdNetworkBannerView : public UIView {
public:
    explicit ThirdAdNetworkBannerView(const CGRect& frame);

protected:
    void didMoveToWindow() override;

private:
    std::shared_ptr<UILabel> placeholder_;
};
