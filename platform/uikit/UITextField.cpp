/*
 * Stores text and placeholder with a request to redraw, and passes the return key to the delegate,
 * whose answer is not used.
 */
#include "platform/uikit/UITextField.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(UITextField);

void UITextField::setText(std::string text) {
    text_.setText(std::move(text));
    setNeedsDisplay();
}

void UITextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    setNeedsDisplay();
}

const LayoutAttributeTable& UITextField::layoutAttributes() const {
    static const LayoutAttributeTable table(&UIControl::layoutAttributes(), {
        LayoutAttributeTable::attribute("text", &UITextField::setText),
        LayoutAttributeTable::attribute("placeholder", &UITextField::setPlaceholder),
    });
    return table;
}

void UITextField::userDidPressReturn() {
    // Holds a reference so that the field outlives the callback even when the delegate drops the
    // last other one.
    auto keepAlive = shared_from_this();
    if (delegate_) delegate_->textFieldShouldReturn(this);
}
