#pragma once

class UITextField;

// Optional callbacks of a single-line text field; a delegate answers the ones it needs.
class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    // The return key was pressed. Without a delegate the field keeps its keyboard.
    virtual bool textFieldShouldReturn(UITextField*) { return true; }
};
