#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/PlistValue.h"
#include "platform/uikit/URLOpener.h"
#include "platform/uikit/UIViewController.h"

class NSURL;
class UIApplicationDelegate;
class UIWindow;

enum class UIUserInterfaceIdiom { Phone, Pad };

// The single application object: launches from the main interface file of the device family,
// delivers the lifecycle callbacks to its delegate, and hands URLs to the URL opener.
class UIApplication : public NSObject {
public:
    static UIApplication& sharedApplication();

    // Loads the main interface file that Info.plist names for the idiom, then calls the
    // delegate's launch callback. Throws LayoutError when the file does not match the code.
    bool launch(UIUserInterfaceIdiom idiom, const PlistValue::Dictionary& options = {});
    // The delegate hears that the application ends; every object of the main interface goes.
    void terminate();

    UIApplicationDelegate* delegate() const { return delegate_; }
    UIWindow* keyWindow() const { return keyWindow_; }
    void setKeyWindow(UIWindow* window) { keyWindow_ = window; }
    UIInterfaceOrientation statusBarOrientation() const { return orientation_; }

    // Hands the URL to the opener; a null URL opens nothing. True when the opener took it.
    bool openURL(const NSURL* url);
    void setURLOpener(std::shared_ptr<URLOpener> opener) { opener_ = std::move(opener); }

    // Events of the desktop session, delivered as the platform delivers them.
    void willResignActive();
    void didBecomeActive();
    void didEnterBackground();
    void willEnterForeground();
    void didReceiveMemoryWarning();
    // Turns the device: the top screen is asked, then told before and during the turn, and the
    // window takes the new screen size. False when the screen refused the orientation.
    bool rotateToInterfaceOrientation(UIInterfaceOrientation orientation);

private:
    UIViewController* rootViewController() const;

    std::vector<std::shared_ptr<NSObject>> interfaceObjects_;
    UIApplicationDelegate* delegate_ = nullptr;
    UIWindow* keyWindow_ = nullptr;
    UIInterfaceOrientation orientation_ = UIInterfaceOrientationPortrait;
    std::shared_ptr<URLOpener> opener_;
};
