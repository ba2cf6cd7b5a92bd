#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/LayoutNode.h"

class NSObject;
class UIApplicationDelegate;

// Loads a main interface file: creates its objects by class name, gives a navigation controller
// the screen nested in it as its root, keeps a screen's nested view layout for when its view
// loads, and connects the outlets that the file names. Mismatches throw LayoutError.
class InterfaceLoader {
public:
    struct Result {
        std::vector<std::shared_ptr<NSObject>> objects;  // the file's top-level objects, owned
        UIApplicationDelegate* delegate = nullptr;       // the one marked applicationDelegate
    };

    static Result load(const LayoutNode& interface, const std::string& resourceName);

private:
    explicit InterfaceLoader(std::string resourceName) : resourceName_(std::move(resourceName)) {}
    std::shared_ptr<NSObject> makeObject(const LayoutNode& node);
    void connect(NSObject& owner, const LayoutNode& connection);
    [[noreturn]] void fail(const std::string& message) const;

    std::string resourceName_;
    std::map<std::string, std::shared_ptr<NSObject>> byId_;
    std::vector<std::pair<NSObject*, const LayoutNode*>> connections_;
    std::shared_ptr<NSObject> delegateObject_;
};
