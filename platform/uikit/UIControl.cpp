/*
 * Keeps a list of target, action and event entries and performs those whose event bits match.
 * Adding the same entry twice makes its action run twice.
 */
#include "platform/uikit/UIControl.h"

#include "platform/uikit/LayoutAttributes.h"

void UIControl::addTarget(NSObject* target, std::string action, UIControlEvents events) {
    targets_.push_back({target, std::move(action), events});
}

void UIControl::sendActionsForControlEvents(UIControlEvents events) {
    auto keepAlive = shared_from_this();
    // The loop walks a copy, because an action may call addTarget(), and growing targets_ would
    // invalidate the iteration.
    for (const auto& target : std::vector<Target>(targets_))
        if ((target.events & events) && target.target) target.target->performSelector(target.action, this);
}

void UIControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    setNeedsDisplay();
}

const LayoutAttributeTable& UIControl::layoutAttributes() const {
    // Built once and shared by all controls; it links to UIView's table for inherited attributes.
    static const LayoutAttributeTable table(&UIView::layoutAttributes(), {
        LayoutAttributeTable::attribute("enabled", LayoutAttributes::boolean, &UIControl::setEnabled),
    });
    return table;
}
