#include "platform/uikit/UITextField.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(UITextField);

void UITextField::setText(std::string text) {
    text_ = std::move(text);
    setNeedsDisplay();
}

void UITextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    setNeedsDisplay();
}

bool UITextField::applyLayoutAttribute(const std::string& name, const std::string& value) {
    if (name == "text") {
        setText(value);
    } else if (name == "placeholder") {
        setPlaceholder(value);
    } else {
        return UIControl::applyLayoutAttribute(name, value);
    }
    return true;
}

void UITextField::userDidEditText(std::string text) { text_ = std::move(text); }

void UITextField::userDidPressReturn() {
    auto keepAlive = shared_from_this();
    if (delegate_) delegate_->textFieldShouldReturn(this);
}
