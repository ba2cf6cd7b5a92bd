/*
 * Sends a bar button's action to its target when tapped, and does nothing without a target or
 * action.
 */
#include "platform/uikit/UIBarButtonItem.h"

UIBarButtonItem::UIBarButtonItem(UIBarButtonSystemItem systemItem, NSObject* target, std::string action)
    : systemItem_(systemItem), target_(target), action_(std::move(action)) {}

void UIBarButtonItem::userDidTap() {
    // The action may release the last reference to this item.
    auto keepAlive = shared_from_this();
    if (target_ && !action_.empty()) target_->performSelector(action_, this);
}
