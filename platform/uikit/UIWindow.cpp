#include "platform/uikit/UIWindow.h"

#include "platform/uikit/UIApplication.h"

void UIWindow::makeKeyAndVisible() {
    visible_ = true;
    UIApplication::sharedApplication().setKeyWindow(this);
    peer();
    setNeedsDisplay();
}

bool UIWindow::isKeyWindow() const { return UIApplication::sharedApplication().keyWindow() == this; }
