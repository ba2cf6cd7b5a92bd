#pragma once
#include <memory>
#include <vector>

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/UIViewController.h"

class UINavigationBar;

// A stack of screens under a navigation bar. The stack owns its screens; the top one is shown
// below the bar, and the bar's back button pops it. A popped screen's sheets leave with it.
class UINavigationController : public UIViewController {
public:
    // Heights of the status bar and the navigation bar, in points.
    static constexpr float statusBarHeight = 20;
    static constexpr float navigationBarHeight = 44;

    UINavigationController();
    ~UINavigationController() override;

    void setRootViewController(std::shared_ptr<UIViewController> root);
    void pushViewController(std::shared_ptr<UIViewController> controller, bool animated);
    std::shared_ptr<UIViewController> popViewControllerAnimated(bool animated);

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return stack_; }
    UIViewController* topViewController() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    UINavigationBar* navigationBar() const { return bar_.get(); }

    void loadView() override;
    // Lays the bar and the top screen out for the container's current size.
    void layoutForFrame(const CGRect& frame);
    // The container went into a window: the top screen appears.
    void containerDidMoveToWindow();

    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) override;
    void willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double duration) override;
    void willAnimateRotationToInterfaceOrientation(UIInterfaceOrientation orientation,
                                                   double duration) override;
    void didRotateFromInterfaceOrientation(UIInterfaceOrientation orientation) override;

private:
    void showTop(bool animated);
    void updateBar();
    CGRect contentFrame() const;

    std::vector<std::shared_ptr<UIViewController>> stack_;
    std::shared_ptr<UINavigationBar> bar_;
    bool inWindow_ = false;
};
