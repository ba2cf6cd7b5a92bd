#include "platform/uikit/UIButton.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(UIButton);

void UIButton::setTitle(std::string title) {
    title_ = std::move(title);
    setNeedsDisplay();
}

bool UIButton::applyLayoutAttribute(const std::string& name, const std::string& value) {
    if (name == "title") {
        setTitle(value);
        return true;
    }
    return UIControl::applyLayoutAttribute(name, value);
}

void UIButton::userDidTap() {
    if (isEnabled() && !isHidden()) sendActionsForControlEvents(UIControlEventTouchUpInside);
}
