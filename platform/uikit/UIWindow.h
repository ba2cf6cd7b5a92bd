#pragma once
#include "platform/uikit/UIView.h"

// The top-level view: one desktop window of the device's screen size.
class UIWindow : public UIView {
public:
    using UIView::UIView;

    void makeKeyAndVisible();
    bool isVisible() const { return visible_; }

private:
    bool visible_ = false;
};
