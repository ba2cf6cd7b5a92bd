#pragma once
#include <memory>
#include <set>
#include <string>

#include "platform/ads/ADBannerViewDelegate.h"
#include "platform/uikit/UIView.h"

class UILabel;

inline const std::string ADBannerContentSizeIdentifier320x50 = "ADBannerContentSizeIdentifier320x50";
inline const std::string ADBannerContentSizeIdentifierPortrait = "ADBannerContentSizeIdentifierPortrait";
inline const std::string ADBannerContentSizeIdentifierLandscape = "ADBannerContentSizeIdentifierLandscape";

// A local stand-in for the iAd banner: no ad network is reachable, so once the banner is on
// screen a local source tells the delegate that an ad loaded, later that none could be had, and so
// on, so that a user sees the slot work. Setting the current content size gives the banner that
// size and keeps its origin.
class ADBannerView : public UIView {
public:
    explicit ADBannerView(const CGRect& frame);
    ~ADBannerView() override;

    const std::set<std::string>& requiredContentSizeIdentifiers() const { return required_; }
    void setRequiredContentSizeIdentifiers(std::set<std::string> identifiers) { required_ = std::move(identifiers); }
    const std::string& currentContentSizeIdentifier() const { return current_; }
    void setCurrentContentSizeIdentifier(const std::string& identifier);
    ADBannerViewDelegate* delegate() const { return delegate_; }
    void setDelegate(ADBannerViewDelegate* delegate) { delegate_ = delegate; }

    // The ad service's reports: an ad is in the banner, or none could be had.
    void adDidLoad();
    void adDidFail();

    // Whether banners on screen get ads from the local source; tests report loads themselves.
    static void setLocalAdSourceEnabled(bool enabled);

protected:
    void didMoveToWindow() override;

private:
    void scheduleNextReport(bool load, double seconds);

    std::set<std::string> required_;
    std::string current_;
    ADBannerViewDelegate* delegate_ = nullptr;
    std::shared_ptr<UILabel> placeholder_;
    bool scheduled_ = false;
};
