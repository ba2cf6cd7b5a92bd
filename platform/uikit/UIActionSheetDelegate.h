#pragma once

class UIActionSheet;

// Optional callbacks of an action sheet: a button was clicked, then the sheet closed. A delegate
// that goes is let go of by every sheet, so no sheet calls into a destroyed object.
class UIActionSheetDelegate {
public:
    virtual ~UIActionSheetDelegate();
    virtual void actionSheetClickedButtonAtIndex(UIActionSheet*, int) {}
    virtual void actionSheetDidDismissWithButtonIndex(UIActionSheet*, int) {}
};
