#include "platform/uikit/UIWindow.h"

#include "platform/uikit/UIApplication.h"

void UIWindow::makeKeyAndVisible() {
    bool appears = !visible_;
    visible_ = true;
    UIApplication::sharedApplication().setKeyWindow(this);
    // The screens load into the window before it is drawn, so that it shows once, complete.
    if (appears) notifyMovedToWindow();
    peer();
    setNeedsDisplay();
}
