#include "platform/uikit/UITextView.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/LayoutAttributes.h"

QV_REGISTER_CLASS(UITextView);

void UITextView::setText(std::string text) {
    text_ = std::move(text);
    setNeedsDisplay();
}

void UITextView::setEditable(bool editable) {
    editable_ = editable;
    setNeedsDisplay();
}

bool UITextView::applyLayoutAttribute(const std::string& name, const std::string& value) {
    if (name == "text") {
        setText(value);
    } else if (name == "editable") {
        setEditable(LayoutAttributes::boolean(value));
    } else {
        return UIView::applyLayoutAttribute(name, value);
    }
    return true;
}

void UITextView::userDidEditText(std::string text) {
    text_ = std::move(text);
    auto keepAlive = shared_from_this();
    if (delegate_) delegate_->textViewDidChange(this);
}
