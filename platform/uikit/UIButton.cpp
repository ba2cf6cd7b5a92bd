/*
 * Adds a title and tap handling to UIControl, whose target list does the sending.
 */
#include "platform/uikit/UIButton.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(UIButton);

void UIButton::setTitle(std::string title) {
    title_ = std::move(title);
    setNeedsDisplay();
}

const LayoutAttributeTable& UIButton::layoutAttributes() const {
    // The table links to UIControl's, so "enabled" and the view attributes work here too.
    static const LayoutAttributeTable table(&UIControl::layoutAttributes(), {
        LayoutAttributeTable::attribute("title", &UIButton::setTitle),
    });
    return table;
}

void UIButton::userDidTap() {
    // A disabled or hidden button ignores the tap.
    if (isEnabled() && !isHidden()) sendActionsForControlEvents(UIControlEventTouchUpInside);
}
