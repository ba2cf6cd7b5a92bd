#include <gtest/gtest.h>

#include "platform/uikit/InterfaceLoader.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIView.h"

// This file names the toolkit's classes only as a resource file does, by text, and the program's
// other tests use only some of the controls: the registry must have the rest from the toolkit.
namespace {
const char* const viewClasses[] = {"UIView",      "UIWindow",   "UILabel",           "UIButton",
                                   "UITextField", "UITextView", "UISegmentedControl"};

LayoutNode node(std::string element, std::string className) {
    return {std::move(element), {{"class", std::move(className)}}, {}};
}
}  // namespace

TEST(ResourceClasses, LayoutCreatesEveryToolkitViewByName) {
    LayoutNode root = node("view", "UIView");
    for (const char* name : viewClasses) root.children.push_back(node("view", name));
    NSObject owner;
    auto view = LayoutLoader::load(root, owner, "Every");
    ASSERT_EQ(view->subviews().size(), std::size(viewClasses));
    for (std::size_t i = 0; i < std::size(viewClasses); ++i)
        EXPECT_EQ(view->subviews()[i]->className(), viewClasses[i]);
}

TEST(ResourceClasses, MainInterfaceCreatesWindowAndNavigationControllerByName) {
    LayoutNode interface{"interface", {}, {node("object", "UIWindow"), node("object", "UINavigationController")}};
    auto result = InterfaceLoader::load(interface, "Every");
    ASSERT_EQ(result.objects.size(), 2u);
    EXPECT_EQ(result.objects[0]->className(), "UIWindow");
    EXPECT_EQ(result.objects[1]->className(), "UINavigationController");
}
