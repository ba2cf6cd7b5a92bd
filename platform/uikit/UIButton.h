#pragma once
#include <string>

#include "platform/uikit/UIControl.h"

// A push button; a tap sends its touch-up-inside actions.
class UIButton : public UIControl {
public:
    using UIControl::UIControl;

    const std::string& title() const { return title_; }
    void setTitle(std::string title);

    const LayoutAttributeTable& layoutAttributes() const override;

    // The user tapped the button.
    void userDidTap();

private:
    std::string title_;
};
