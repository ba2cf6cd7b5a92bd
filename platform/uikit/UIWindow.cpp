#include "platform/uikit/UIWindow.h"

#include "platform/uikit/UIApplication.h"

void UIWindow::makeKeyAndVisible() {
    bool appears = !visible_;
    visible_ = true;
    UIApplication::sharedApplication().setKeyWindow(this);
    peer();
    setNeedsDisplay();
    if (appears) notifyMovedToWindow();
}
