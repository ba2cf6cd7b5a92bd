/*
 * Each setter stores its value before it calls notify(), so a handler that reads the item back
 * sees the new state.
 */
#include "platform/uikit/UINavigationItem.h"

void UINavigationItem::setTitle(std::string title) {
    title_ = std::move(title);
    notify();
}

void UINavigationItem::setBackBarButtonItem(std::shared_ptr<UIBarButtonItem> item) {
    back_ = std::move(item);
    notify();
}

void UINavigationItem::setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item) {
    right_ = std::move(item);
    notify();
}

void UINavigationItem::notify() {
    if (changed_) changed_();
}
