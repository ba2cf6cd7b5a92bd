/*
 * Declares a text input that takes the focus only while it is editable. Its text lives in an
 * EditableText, which both setText() and the user's edits go through. Changes of text, editability
 * and focus end in a call or hook that concerns the peer or the delegate.
 */
#pragma once
#include <string>

#include "platform/uikit/EditableText.h"
#include "platform/uikit/UITextInputTraits.h"
#include "platform/uikit/UITextViewDelegate.h"
#include "platform/uikit/UIView.h"

// A multi-line text input; the return key starts a new line.
class UITextView : public UIView {
public:
    using UIView::UIView;

    const std::string& text() const { return text_.text(); }
    void setText(std::string text);
    UITextViewDelegate* delegate() const { return delegate_; }
    // The pointer is not owned, so the delegate must outlive the view or be reset to null before
    // it goes.
    void setDelegate(UITextViewDelegate* delegate) { delegate_ = delegate; }
    UIKeyboardAppearance keyboardAppearance() const { return keyboardAppearance_; }
    void setKeyboardAppearance(UIKeyboardAppearance appearance) { keyboardAppearance_ = appearance; }
    bool isEditable() const { return editable_; }
    void setEditable(bool editable);

    bool canBecomeFirstResponder() const override { return editable_; }
    const LayoutAttributeTable& layoutAttributes() const override;

    // The user changed the text, which the peer holds until it is read.
    void userDidEditText();
    EditableText& editableText() { return text_; }

protected:
    // Runs when the focus arrives and when it leaves, so the peer is synced for both.
    void firstResponderDidChange() override { setNeedsDisplay(); }

private:
    EditableText text_;
    UITextViewDelegate* delegate_ = nullptr;
    UIKeyboardAppearance keyboardAppearance_ = UIKeyboardAppearanceDefault;
    bool editable_ = true;
};
