/*
 * Manages a stack of screens under a shared bar, with the last entry on show. Screens can be
 * stacked before there is a window: appearance callbacks wait until the container view reports a
 * visible window and sets inWindow_. From then on push and pop take the old screen's view out and
 * call showTop() for the new one. Each stacked screen has a plain pointer back to this controller
 * and a change handler that refreshes the bar, and both must be undone when it leaves.
 */
#include "platform/uikit/UINavigationController.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/Backend.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

namespace {
// The navigation controller's own view: tells the controller when it enters a window.
class NavigationContainerView : public UIView {
public:
    explicit NavigationContainerView(UINavigationController* owner) : owner_(owner) {}
    // The top screen appears once the container is in a window that shows.
    void didMoveToWindow() override {
        // Entering a window that is not yet visible is ignored, so the first screen gets no
        // appearance callbacks too early.
        if (window() && window()->isVisible()) owner_->containerDidMoveToWindow();
    }

private:
    UINavigationController* owner_;
};
}  // namespace

QV_REGISTER_CLASS(UINavigationController);

UINavigationController::UINavigationController() = default;

UINavigationController::~UINavigationController() {
    // The container view shares ownership of the bar and may outlive this controller. The bar's
    // item pointers are plain, so they are cleared before the screens go.
    if (bar_) bar_->setItems(nullptr, nullptr);
    for (auto& controller : stack_) {
        // Others may still hold these screens. Their back pointer and the handler, which captures
        // this, would otherwise dangle.
        controller->navigationController_ = nullptr;
        controller->navigationItem()->setChangeHandler(nullptr);
    }
}

void UINavigationController::setRootViewController(std::shared_ptr<UIViewController> root) {
    stack_.clear();
    if (!root) return;
    root->navigationController_ = this;
    // A title or button changed while the screen is stacked reaches the bar through this handler.
    root->navigationItem()->setChangeHandler([this] { updateBar(); });
    stack_.push_back(std::move(root));
}

void UINavigationController::loadView() {
    auto container = std::make_shared<NavigationContainerView>(this);
    container->setBackgroundColor("#000000");
    bar_ = std::make_shared<UINavigationBar>();
    // The back button takes the same path as a pop from code, and the returned screen is dropped.
    bar_->setBackHandler([this] { popViewControllerAnimated(true); });
    container->addSubview(bar_);
    setView(container);
}

void UINavigationController::layoutForFrame(const CGRect& frame) {
    // view() comes first because bar_ is created in loadView().
    view()->setFrame(frame);
    bar_->setFrame(CGRectMake(0, statusBarHeight, frame.width, navigationBarHeight));
    // A top screen whose view is not loaded is skipped, so layout does not force it to load;
    // showTop() sets its frame later.
    if (auto* top = topViewController(); top && top->isViewLoaded()) top->view()->setFrame(contentFrame());
}

CGRect UINavigationController::contentFrame() const {
    // The cast is needed because view() is called here from a const method.
    const CGRect& frame = const_cast<UINavigationController*>(this)->view()->frame();
    float top = statusBarHeight + navigationBarHeight;
    return CGRectMake(0, top, frame.width, frame.height - top);
}

void UINavigationController::containerDidMoveToWindow() {
    // The first appearance happens once; later moves of the container change nothing here.
    if (inWindow_) return;
    inWindow_ = true;
    // The container takes its size before showTop(), which derives the screen's frame from it.
    if (UIWindow* window = view()->window()) layoutForFrame(CGRectMake(0, 0, window->frame().width, window->frame().height));
    showTop(false);
}

void UINavigationController::pushViewController(std::shared_ptr<UIViewController> controller,
                                                bool animated) {
    if (!controller) return;
    // Before the container is in a window the previous screen has never appeared, so it gets no
    // disappearance callbacks.
    if (auto* previous = topViewController(); previous && inWindow_) {
        previous->viewWillDisappear(animated);
        previous->view()->removeFromSuperview();
        previous->viewDidDisappear(animated);
    }
    controller->navigationController_ = this;
    controller->navigationItem()->setChangeHandler([this] { updateBar(); });
    // The move empties controller, so its back pointer and handler are set beforehand.
    stack_.push_back(std::move(controller));
    if (inWindow_) showTop(animated);
}

std::shared_ptr<UIViewController> UINavigationController::popViewControllerAnimated(bool animated) {
    // The root screen is never popped; with one screen or none the result is null.
    if (stack_.size() < 2) return nullptr;
    // This copy keeps the screen alive past pop_back() for the remaining callbacks.
    auto popped = stack_.back();
    // Sheets shown by the leaving screen go with it, even when the container is in no window.
    popped->discardOwnSheets();
    if (inWindow_) {
        popped->viewWillDisappear(animated);
        popped->view()->removeFromSuperview();
    }
    // The screen leaves the stack between its two callbacks, so viewDidDisappear() already finds
    // the screen below on top.
    stack_.pop_back();
    popped->navigationItem()->setChangeHandler(nullptr);
    if (inWindow_) {
        popped->viewDidDisappear(animated);
        showTop(animated);
    }
    // Cleared last, so the screen can still reach its navigation controller from both
    // disappearance callbacks.
    popped->navigationController_ = nullptr;
    // The screen may be popping itself from one of its own callbacks: it goes once the current
    // event is handled, as the platform's autorelease pool lets it go.
    if (Backend* backend = Backend::current()) backend->performAfterDelay(0, [popped] {});
    return popped;
}

void UINavigationController::showTop(bool animated) {
    UIViewController* top = topViewController();
    if (!top) return;
    // Asking for the view before updateBar() lets a title set while the view loads appear in the
    // bar at once.
    const auto& topView = top->view();
    topView->setFrame(contentFrame());
    updateBar();
    top->viewWillAppear(animated);
    // The view joins the container between the two callbacks, so viewWillAppear() can still fill
    // it before it is on screen.
    view()->addSubview(topView);
    top->viewDidAppear(animated);
}

void UINavigationController::updateBar() {
    // Items may change before loadView() has made the bar; showTop() catches up later.
    if (!bar_) return;
    UINavigationItem* topItem = stack_.empty() ? nullptr : stack_.back()->navigationItem();
    // With screens A, B and C the bar shows C and its back button names B; with A alone there is
    // no back item.
    UINavigationItem* backItem = stack_.size() < 2 ? nullptr : stack_[stack_.size() - 2]->navigationItem();
    bar_->setItems(topItem, backItem);
}

bool UINavigationController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) {
    auto* top = topViewController();
    // The top screen decides for the whole stack; an empty stack falls back to the base class's
    // answer.
    return top ? top->shouldAutorotateToInterfaceOrientation(orientation)
               : UIViewController::shouldAutorotateToInterfaceOrientation(orientation);
}

void UINavigationController::willRotateToInterfaceOrientation(UIInterfaceOrientation orientation,
                                                              double duration) {
    // Rotation callbacks go to the top screen alone; covered screens get a new frame when
    // showTop() next shows them.
    if (auto* top = topViewController()) top->willRotateToInterfaceOrientation(orientation, duration);
}

void UINavigationController::willAnimateRotationToInterfaceOrientation(UIInterfaceOrientation orientation,
                                                                       double duration) {
    if (auto* top = topViewController()) top->willAnimateRotationToInterfaceOrientation(orientation, duration);
}

void UINavigationController::didRotateFromInterfaceOrientation(UIInterfaceOrientation orientation) {
    if (auto* top = topViewController()) top->didRotateFromInterfaceOrientation(orientation);
}
