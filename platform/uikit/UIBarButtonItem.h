#pragma once
#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

enum UIBarButtonSystemItem { UIBarButtonSystemItemAction = 9 };

// A button of the navigation bar: a title, or one of the system's items, with a target and action.
class UIBarButtonItem : public NSObject {
public:
    UIBarButtonItem() = default;
    UIBarButtonItem(UIBarButtonSystemItem systemItem, NSObject* target, std::string action);

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    std::optional<UIBarButtonSystemItem> systemItem() const { return systemItem_; }
    NSObject* target() const { return target_; }
    const std::string& action() const { return action_; }

    // The user tapped the button: the action goes to the target with the item as sender.
    void userDidTap();

private:
    std::string title_;
    std::optional<UIBarButtonSystemItem> systemItem_;
    NSObject* target_ = nullptr;
    std::string action_;
};
