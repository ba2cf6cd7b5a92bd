/*
 * Runs the application's life from launch to termination and passes session events on. launch()
 * loads the main interface and keeps its objects in interfaceObjects_, which rootViewController()
 * later searches for the screen that rotation addresses. The delegate, the key window and the root
 * controller are plain pointers, so terminate() clears the stored ones before it releases the
 * objects. Most events are simply forwarded to the delegate, while rotation follows a fixed
 * sequence of callbacks and layout.
 */
#include "platform/uikit/UIApplication.h"

#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/Backend.h"
#include "platform/uikit/InterfaceLoader.h"
#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIWindow.h"

#include <algorithm>

namespace {
constexpr double rotationDuration = 0.4;

bool isLandscape(UIInterfaceOrientation orientation) {
    return orientation == UIInterfaceOrientationLandscapeLeft ||
           orientation == UIInterfaceOrientationLandscapeRight;
}
}  // namespace

UIApplication& UIApplication::sharedApplication() {
    static UIApplication application;
    return application;
}

bool UIApplication::launch(UIUserInterfaceIdiom idiom, const PlistValue::Dictionary& options) {
    orientation_ = UIInterfaceOrientationPortrait;
    const NSBundle* bundle = NSBundle::mainBundle();
    std::string key = idiom == UIUserInterfaceIdiom::Pad ? "NSMainNibFile~ipad" : "NSMainNibFile";
    std::string name = bundle->infoString(key);
    std::string path = bundle->pathForResource(name, "interface");
    // A missing plist entry, a missing file and an absent backend all end in the same error. The
    // backend test also guards the call through the pointer just below.
    if (name.empty() || path.empty() || !Backend::current())
        throw LayoutError("main interface '" + name + "' named by " + key + " is not in the bundle");
    auto loaded = InterfaceLoader::load(Backend::current()->readResourceFile(path), name);
    // The objects are stored before the delegate's launch callback, so they stay alive and
    // rootViewController() can already find them during it.
    interfaceObjects_ = std::move(loaded.objects);
    delegate_ = loaded.delegate;
    // An interface without a delegate counts as launched.
    return delegate_ ? delegate_->applicationDidFinishLaunchingWithOptions(this, options) : true;
}

void UIApplication::terminate() {
    if (delegate_) delegate_->applicationWillTerminate(this);
    // This follows the delegate's callback, so a sheet shown during that callback is taken down
    // too.
    UIActionSheet::discardVisibleSheets();
    // Both pointers are cleared before the objects go, so a destructor that asks for the delegate
    // or key window gets null and not a dying object.
    delegate_ = nullptr;
    keyWindow_ = nullptr;
    interfaceObjects_.clear();
}

bool UIApplication::openURL(const NSURL* url) {
    if (!url || !opener_) return false;
    return opener_->openURL(url->absoluteString());
}

void UIApplication::willResignActive() {
    if (delegate_) delegate_->applicationWillResignActive(this);
}

void UIApplication::didBecomeActive() {
    if (delegate_) delegate_->applicationDidBecomeActive(this);
}

void UIApplication::didEnterBackground() {
    if (delegate_) delegate_->applicationDidEnterBackground(this);
}

void UIApplication::willEnterForeground() {
    if (delegate_) delegate_->applicationWillEnterForeground(this);
}

void UIApplication::didReceiveMemoryWarning() {
    if (delegate_) delegate_->applicationDidReceiveMemoryWarning(this);
    for (UIViewController* controller : UIViewController::liveControllers()) controller->didReceiveMemoryWarning();
}

UIViewController* UIApplication::rootViewController() const {
    // The first navigation controller among the interface objects is the root. An interface
    // without one has no root, and rotation is then refused.
    for (const auto& object : interfaceObjects_)
        if (auto* navigation = dynamic_cast<UINavigationController*>(object.get())) return navigation;
    return nullptr;
}

bool UIApplication::rotateToInterfaceOrientation(UIInterfaceOrientation orientation) {
    UIViewController* root = rootViewController();
    // False also means that there is no root or that the device is already turned this way, in
    // which case no callback runs.
    if (!root || orientation == orientation_ || !root->shouldAutorotateToInterfaceOrientation(orientation))
        return false;
    UIInterfaceOrientation from = orientation_;
    root->willRotateToInterfaceOrientation(orientation, rotationDuration);
    // The change falls between the callbacks: willRotate still sees the old
    // statusBarOrientation(), while the later two see the new one.
    orientation_ = orientation;
    if (keyWindow_) {
        const CGRect& frame = keyWindow_->frame();
        // Sorting the sides makes the result independent of the current shape: 320 x 480 turns to
        // 480 x 320 for landscape, and going from one landscape to the other keeps 480 x 320.
        float longSide = std::max(frame.width, frame.height), shortSide = std::min(frame.width, frame.height);
        CGRect turned = isLandscape(orientation) ? CGRectMake(0, 0, longSide, shortSide)
                                                 : CGRectMake(0, 0, shortSide, longSide);
        keyWindow_->setFrame(turned);
        if (auto* navigation = dynamic_cast<UINavigationController*>(root)) navigation->layoutForFrame(turned);
        // A sheet on screen covers the whole window, also after the turn.
        for (const auto& sheet : UIActionSheet::visibleSheets())
            if (sheet->superview() == keyWindow_) sheet->setFrame(turned);
    }
    root->willAnimateRotationToInterfaceOrientation(orientation, rotationDuration);
    root->didRotateFromInterfaceOrientation(from);
    return true;
}
