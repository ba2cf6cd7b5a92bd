#pragma once
#include <memory>
#include <set>
#include <string>

#include "platform/uikit/LayoutNode.h"

class NSObject;
class UIView;

// Builds the view tree of a layout resource for its owner (a screen): views are created by class
// name, outlets are connected to the owner's members of the same name, and actions named by
// controls are wired to the owner. A class, property, outlet or action that does not match
// throws LayoutError naming the resource and the culprit; so does an outlet of the owner that
// the resource leaves unconnected.
class LayoutLoader {
public:
    static std::shared_ptr<UIView> load(const LayoutNode& layout, NSObject& owner,
                                        const std::string& resourceName);

private:
    LayoutLoader(NSObject& owner, std::string resourceName);
    std::shared_ptr<UIView> makeView(const LayoutNode& node);
    [[noreturn]] void fail(const std::string& message) const;

    NSObject& owner_;
    std::string resourceName_;
    std::set<std::string> connected_;
};
