#include "platform/uikit/UIWindow.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIApplication.h"

QV_REGISTER_CLASS(UIWindow);

void UIWindow::makeKeyAndVisible() {
    bool appears = !visible_;
    visible_ = true;
    UIApplication::sharedApplication().setKeyWindow(this);
    // The screens load into the window before it is drawn, so that it shows once, complete.
    if (appears) notifyMovedToWindow();
    peer();
    setNeedsDisplay();
}
