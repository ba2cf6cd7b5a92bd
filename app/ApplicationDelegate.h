#pragma once
#include <memory>

#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIWindow.h"

// What the phone's and the tablet's delegates share: the window and the navigation controller
// that the main interface file connects, and the launch that shows them.
class ApplicationDelegate : public NSObject, public UIApplicationDelegate {
public:
    ~ApplicationDelegate() override;

    const std::shared_ptr<UIWindow>& window() const { return window_; }
    void setWindow(std::shared_ptr<UIWindow> window) { window_ = std::move(window); }
    const std::shared_ptr<UINavigationController>& navigationController() const { return navigationController_; }
    void setNavigationController(std::shared_ptr<UINavigationController> controller) {
        navigationController_ = std::move(controller);
    }

    bool applicationDidFinishLaunchingWithOptions(UIApplication* application,
                                                  const PlistValue::Dictionary& launchOptions) override;

    const OutletTable& outlets() const override;

private:
    std::shared_ptr<UIWindow> window_;
    std::shared_ptr<UINavigationController> navigationController_;
};
