/*
 * Builds the objects of a main interface in two passes. First makeObject walks the nodes, creating
 * each object, applying its attributes and noting ids and connections; only then does load connect
 * the outlets, so a connection may name an object that comes later in the file. A loader serves a
 * single load, and its maps and lists are gone when the result is returned.
 */
#include "platform/uikit/InterfaceLoader.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/LayoutAttributes.h"
#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIView.h"

InterfaceLoader::Result InterfaceLoader::load(const LayoutNode& interface, const std::string& resourceName) {
    InterfaceLoader loader(resourceName);
    if (interface.element != "interface") loader.fail("the root element must be <interface>");
    Result result;
    for (const auto& child : interface.children) result.objects.push_back(loader.makeObject(child));
    for (auto& [owner, connection] : loader.connections_) loader.connect(*owner, *connection);
    if (loader.delegateObject_) {
        // A plain pointer with no share in the ownership: it is valid only while something holds
        // the object, as the result's list does for a top-level one.
        result.delegate = dynamic_cast<UIApplicationDelegate*>(loader.delegateObject_.get());
        if (!result.delegate) loader.fail(loader.delegateObject_->className() + " is no application delegate");
    }
    return result;
}

std::shared_ptr<NSObject> InterfaceLoader::makeObject(const LayoutNode& node) {
    if (node.element != "object") fail("unexpected element <" + node.element + ">");
    const std::string* className = node.attribute("class");
    if (!className) fail("an object without a class");
    auto object = ClassRegistry::shared().create(*className);
    if (!object) fail("unknown class '" + *className + "'");
    auto* controller = dynamic_cast<UIViewController*>(object.get());

    for (const auto& [name, value] : node.attributes) {
        if (name == "class") continue;
        if (name == "id") {
            // When an id is repeated, the last object with it is the one that connections reach.
            byId_[value] = object;
        } else if (name == "applicationDelegate") {
            // A false value is accepted and changes nothing; of several objects marked true, the
            // last one counts.
            if (LayoutAttributes::boolean(value)) delegateObject_ = object;
        } else if (auto* view = dynamic_cast<UIView*>(object.get())) {
            // Only views take further attributes. On any other object, a name besides the three
            // handled above fails below.
            if (!view->applyLayoutAttribute(name, value)) fail(*className + " has no property '" + name + "'");
        } else {
            fail(*className + " has no property '" + name + "'");
        }
    }
    for (const auto& child : node.children) {
        if (child.element == "connect") {
            // Both pointers are borrowed: the node belongs to the caller's tree, and the
            // connection is made before load returns.
            connections_.emplace_back(object.get(), &child);
        } else if (child.element == "view" && controller) {
            // A view nested in an object that is no view controller misses this branch and ends in
            // the failure below.
            controller->setLayout(child, resourceName_);
        } else if (child.element == "object") {
            auto* navigation = dynamic_cast<UINavigationController*>(object.get());
            // The nested object is made before either cast is checked, so a mistake inside it is
            // reported first. A null from either cast means the wrong kind of holder or of screen,
            // such as a view nested as an object.
            auto root = std::dynamic_pointer_cast<UIViewController>(makeObject(child));
            if (!navigation || !root) fail("only a navigation controller holds a screen");
            navigation->setRootViewController(root);
        } else {
            fail("unexpected element <" + child.element + "> in " + *className);
        }
    }
    return object;
}

void InterfaceLoader::connect(NSObject& owner, const LayoutNode& connection) {
    const std::string* outletName = connection.attribute("outlet");
    const std::string* target = connection.attribute("to");
    if (!outletName || !target) fail("a connection needs an outlet and a target");
    const auto* outlet = owner.outlets().find(*outletName);
    if (!outlet) fail(owner.className() + " has no outlet '" + *outletName + "'");
    auto found = byId_.find(*target);
    if (found == byId_.end()) fail("no object with the id '" + *target + "'");
    // The outlet answers false for an object of a kind it cannot hold, which is reported with both
    // class names.
    if (!outlet->set(owner, found->second))
        fail("outlet '" + *outletName + "' of " + owner.className() + " cannot hold a " + found->second->className());
}

void InterfaceLoader::fail(const std::string& message) const {
    // Throwing from here abandons the whole load, so the caller gets either a finished result or
    // none.
    throw LayoutError("main interface '" + resourceName_ + "': " + message);
}
