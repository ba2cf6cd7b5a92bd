/*
 * Redraws after changes made from code, while a user's edit is noted in the text storage and then
 * reported to the delegate.
 */
#include "platform/uikit/UITextView.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/LayoutAttributes.h"

QV_REGISTER_CLASS(UITextView);

void UITextView::setText(std::string text) {
    text_.setText(std::move(text));
    setNeedsDisplay();
}

void UITextView::setEditable(bool editable) {
    editable_ = editable;
    setNeedsDisplay();
}

const LayoutAttributeTable& UITextView::layoutAttributes() const {
    static const LayoutAttributeTable table(&UIView::layoutAttributes(), {
        LayoutAttributeTable::attribute("text", &UITextView::setText),
        LayoutAttributeTable::attribute("editable", LayoutAttributes::boolean, &UITextView::setEditable),
    });
    return table;
}

void UITextView::userDidEditText() {
    text_.userDidEdit();
    // The delegate may drop the last other reference to this view, which has to live until the
    // callback returns.
    auto keepAlive = shared_from_this();
    if (delegate_) delegate_->textViewDidChange(this);
}
