#pragma once
#include <string>

#include "platform/uikit/EditableText.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UITextInputTraits.h"

// A single-line text input. Its keyboard is up while it is the first responder.
class UITextField : public UIControl {
public:
    using UIControl::UIControl;

    const std::string& text() const { return text_.text(); }
    void setText(std::string text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder);
    UITextFieldDelegate* delegate() const { return delegate_; }
    void setDelegate(UITextFieldDelegate* delegate) { delegate_ = delegate; }
    UIKeyboardAppearance keyboardAppearance() const { return keyboardAppearance_; }
    void setKeyboardAppearance(UIKeyboardAppearance appearance) { keyboardAppearance_ = appearance; }

    bool canBecomeFirstResponder() const override { return isEnabled(); }
    const LayoutAttributeTable& layoutAttributes() const override;

    // The user changed the text, which the peer holds until it is read, or pressed the return key.
    void userDidEditText() { text_.userDidEdit(); }
    void userDidPressReturn();
    EditableText& editableText() { return text_; }

protected:
    void firstResponderDidChange() override { setNeedsDisplay(); }

private:
    EditableText text_;
    std::string placeholder_;
    UITextFieldDelegate* delegate_ = nullptr;
    UIKeyboardAppearance keyboardAppearance_ = UIKeyboardAppearanceDefault;
};
