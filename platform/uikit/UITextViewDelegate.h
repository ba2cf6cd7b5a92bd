#pragma once

class UITextView;

// Optional callbacks of a multi-line text view.
class UITextViewDelegate {
public:
    virtual ~UITextViewDelegate() = default;
    virtual void textViewDidChange(UITextView*) {}
};
