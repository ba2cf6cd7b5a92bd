#pragma once
#include <string>
#include <vector>

#include "platform/uikit/UIView.h"

enum UIControlEvents : unsigned {
    UIControlEventTouchUpInside = 1u << 6,
    UIControlEventValueChanged = 1u << 12,
};

// A view that sends actions to targets. Targets are not owned.
class UIControl : public UIView {
public:
    using UIView::UIView;

    void addTarget(NSObject* target, std::string action, UIControlEvents events);
    void sendActionsForControlEvents(UIControlEvents events);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // The event that an action named in a layout resource is sent on.
    virtual UIControlEvents layoutActionEvent() const { return UIControlEventTouchUpInside; }
    const LayoutAttributeTable& layoutAttributes() const override;

private:
    struct Target {
        NSObject* target;
        std::string action;
        UIControlEvents events;
    };
    std::vector<Target> targets_;
    bool enabled_ = true;
};
