/*
 * Shows the navigation items it is given and turns taps into calls on them or on the back handler.
 */
#include "platform/uikit/UINavigationBar.h"

void UINavigationBar::setItems(UINavigationItem* topItem, UINavigationItem* backItem) {
    top_ = topItem;
    back_ = backItem;
    setNeedsDisplay();
}

std::string UINavigationBar::backButtonTitle() const {
    if (!back_) return {};
    // An explicit back button item wins even with an empty title; "Back" is used just when no such
    // item exists.
    if (back_->backBarButtonItem()) return back_->backBarButtonItem()->title();
    return back_->title().empty() ? "Back" : back_->title();
}

void UINavigationBar::userDidTapBack() {
    if (back_ && onBack_) onBack_();
}

void UINavigationBar::userDidTapRightButton() {
    if (top_ && top_->rightBarButtonItem()) top_->rightBarButtonItem()->userDidTap();
}
