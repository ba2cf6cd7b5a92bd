/*
 * Loads a screen's view on the first call to view() and can drop it again on a memory warning. The
 * view comes from an inline layout, a named resource or, with neither, an empty view. The layout
 * source is kept after loading, so the next view() call rebuilds an unloaded view and runs
 * viewDidLoad() again. Each controller is also listed in live() from construction to destruction.
 */
#include "platform/uikit/UIViewController.h"

#include <algorithm>

#include "platform/foundation/NSBundle.h"
#include "platform/uikit/Backend.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"

namespace {
std::vector<UIViewController*>& live() {
    // Made on first use, so a controller constructed during static initialization finds it ready.
    // The pointers do not own the controllers.
    static std::vector<UIViewController*> controllers;
    return controllers;
}
}  // namespace

UIViewController::UIViewController() { live().push_back(this); }

UIViewController::~UIViewController() {
    auto& controllers = live();
    controllers.erase(std::remove(controllers.begin(), controllers.end(), this), controllers.end());
}

bool UIViewController::initWithNibName(const std::string& nibName, const NSBundle* bundle) {
    nibName_ = nibName;
    nibBundle_ = bundle;
    // The names are stored even when the result is false; without an inline layout, view() then
    // throws LayoutError.
    resourceName_ = nibName;
    return bundle && !bundle->pathForResource(nibName, "layout").empty();
}

void UIViewController::setLayout(LayoutNode layout, std::string resourceName) {
    inlineLayout_ = std::make_unique<LayoutNode>(std::move(layout));
    resourceName_ = std::move(resourceName);
}

const std::shared_ptr<UIView>& UIViewController::view() {
    if (!view_) {
        loadView();
        // Runs once view_ is set, so viewDidLoad() can call view() without loading again. A
        // loadView() override has to set the view for this to hold.
        viewDidLoad();
    }
    return view_;
}

void UIViewController::loadView() {
    // An inline layout takes precedence over a resource name.
    if (inlineLayout_) {
        view_ = LayoutLoader::load(*inlineLayout_, *this, resourceName_);
    } else if (!nibName_.empty()) {
        std::string path = nibBundle_ ? nibBundle_->pathForResource(nibName_, "layout") : std::string();
        if (path.empty() || !Backend::current())
            throw LayoutError("layout resource '" + nibName_ + "' is not in the bundle");
        view_ = LayoutLoader::load(Backend::current()->readResourceFile(path), *this, nibName_);
    } else {
        view_ = std::make_shared<UIView>();
    }
}

UINavigationItem* UIViewController::navigationItem() {
    if (!navigationItem_) navigationItem_ = std::make_shared<UINavigationItem>();
    return navigationItem_.get();
}

UIInterfaceOrientation UIViewController::interfaceOrientation() const {
    return UIApplication::sharedApplication().statusBarOrientation();
}

void UIViewController::didReceiveMemoryWarning() {
    if (view_ && !view_->window()) {
        // The sheets go while the view still exists, and viewDidUnload() runs only after the
        // controller has let go of it.
        discardOwnSheets();
        view_.reset();
        viewDidUnload();
    }
}

bool UIViewController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation orientation) {
    return orientation == UIInterfaceOrientationPortrait;
}

// Returns a copy, so screens created or destroyed during a walk do not disturb the caller's loop,
// though a destroyed screen's pointer in it must not be used.
std::vector<UIViewController*> UIViewController::liveControllers() { return live(); }

void UIViewController::discardOwnSheets() {
    // The cast gives null for a screen that is not a sheet delegate, and nothing is discarded
    // then.
    if (auto* delegate = dynamic_cast<UIActionSheetDelegate*>(this)) UIActionSheet::discardSheetsOf(delegate);
}
