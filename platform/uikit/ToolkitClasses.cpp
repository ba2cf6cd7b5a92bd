/*
 * Fills the shared ClassRegistry with one factory for each built-in view class and for the
 * navigation controller, keyed by class name.
 */
#include "platform/uikit/ToolkitClasses.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIWindow.h"

namespace {
template <class T>
void add(const char* name) {
    // make_shared matters here: the toolkit's classes call shared_from_this(), which needs an
    // object already owned by a shared_ptr.
    ClassRegistry::shared().add(name, [] { return std::make_shared<T>(); });
}
}  // namespace

void ToolkitClasses::registerAll() {
    // The static initialiser runs on the first call alone, so later calls register nothing again.
    static const bool registered = [] {
        add<UIView>("UIView");
        add<UIWindow>("UIWindow");
        add<UILabel>("UILabel");
        add<UIButton>("UIButton");
        add<UITextField>("UITextField");
        add<UITextView>("UITextView");
        add<UISegmentedControl>("UISegmentedControl");
        add<UINavigationController>("UINavigationController");
        return true;
    }();
    (void)registered;
}
