#pragma once

class UIActionSheet;

// Optional callbacks of an action sheet: a button was clicked, then the sheet closed.
class UIActionSheetDelegate {
public:
    virtual ~UIActionSheetDelegate() = default;
    virtual void actionSheetClickedButtonAtIndex(UIActionSheet*, int) {}
    virtual void actionSheetDidDismissWithButtonIndex(UIActionSheet*, int) {}
};
