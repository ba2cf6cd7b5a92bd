/*
 * Turns a parsed LayoutNode tree into live views in one recursive, depth-first pass. The static
 * load() sets up a short-lived loader, which carries the owner, the resource name for messages and
 * the set of outlets connected so far. makeView() creates a view, applies its attributes and then
 * builds its children. Once the tree is complete, load() compares the connected set with the
 * owner's outlets.
 */
#include "platform/uikit/LayoutLoader.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UIView.h"

LayoutLoader::LayoutLoader(NSObject& owner, std::string resourceName)
    : owner_(owner), resourceName_(std::move(resourceName)) {}

std::shared_ptr<UIView> LayoutLoader::load(const LayoutNode& layout, NSObject& owner,
                                           const std::string& resourceName) {
    LayoutLoader loader(owner, resourceName);
    const LayoutNode* root = &layout;
    if (layout.element == "layout") {
        if (layout.children.size() != 1) loader.fail("a layout holds exactly one root view");
        root = &layout.children.front();
    }
    auto view = loader.makeView(*root);
    // This check has to wait until the whole tree is built, since a view at any depth may connect
    // an outlet.
    for (const auto& name : owner.outlets().names())
        if (!loader.connected_.count(name)) loader.fail("outlet '" + name + "' of " + owner.className() + " is not connected");
    return view;
}

std::shared_ptr<UIView> LayoutLoader::makeView(const LayoutNode& node) {
    if (node.element != "view") fail("unexpected element <" + node.element + ">");
    const std::string* className = node.attribute("class");
    if (!className) fail("a view without a class");
    auto view = std::dynamic_pointer_cast<UIView>(ClassRegistry::shared().create(*className));
    // The cast also gives null for a registered class that is not a UIView, so both cases end in
    // this message.
    if (!view) fail("unknown view class '" + *className + "'");

    // The attributes sit in a std::map, so they are handled in alphabetical order and not as
    // written in the resource: "action" is wired before "enabled" is applied, for instance.
    for (const auto& [name, value] : node.attributes) {
        if (name == "class") continue;
        if (name == "outlet") {
            const auto* outlet = owner_.outlets().find(value);
            if (!outlet) fail(owner_.className() + " has no outlet '" + value + "'");
            if (!outlet->set(owner_, view)) fail("outlet '" + value + "' of " + owner_.className() + " cannot hold a " + *className);
            connected_.insert(value);
        } else if (name == "action") {
            auto* control = dynamic_cast<UIControl*>(view.get());
            if (!control) fail("a " + *className + " cannot send the action '" + value + "'");
            if (!owner_.respondsToSelector(value)) fail(owner_.className() + " has no action '" + value + "'");
            control->addTarget(&owner_, value, control->layoutActionEvent());
        } else {
            bool known = false;
            try {
                known = view->applyLayoutAttribute(name, value);
            } catch (const LayoutError& error) {
                // The parser knows just the bad text, so the error is thrown again with the
                // property, class and resource added.
                fail(std::string(error.what()) + " in property '" + name + "' of a " + *className);
            }
            if (!known) fail(*className + " has no property '" + name + "'");
        }
    }
    // A child is complete, with its own subtree attached, before it joins its parent.
    for (const auto& child : node.children) view->addSubview(makeView(child));
    return view;
}

void LayoutLoader::fail(const std::string& message) const {
    throw LayoutError("layout resource '" + resourceName_ + "': " + message);
}
