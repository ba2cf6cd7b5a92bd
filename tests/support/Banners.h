#pragma once
#include <vector>

#include "platform/ads/ADBannerView.h"
#include "platform/ads/SecondAdNetworkBannerView.h"
#include "platform/ads/ThirdAdNetworkBannerView.h"

// Finding a screen's banners among its subviews, as a user sees them.
inline bool isBanner(const UIView& view) {
    return dynamic_cast<const ADBannerView*>(&view) || dynamic_cast<const SecondAdNetworkBannerView*>(&view) ||
           dynamic_cast<const ThirdAdNetworkBannerView*>(&view);
}

// The subviews of the class, in the order they were added.
template <class Banner>
std::vector<Banner*> subviewsOfClass(const UIView& view) {
    std::vector<Banner*> found;
    for (const auto& subview : view.subviews())
        if (auto* banner = dynamic_cast<Banner*>(subview.get())) found.push_back(banner);
    return found;
}
