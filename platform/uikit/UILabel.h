#pragma once
#include <string>

#include "platform/uikit/UIView.h"

// Static text. numberOfLines 0 wraps onto as many lines as needed.
class UILabel : public UIView {
public:
    using UIView::UIView;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);

    const LayoutAttributeTable& layoutAttributes() const override;

private:
    std::string text_;
    int numberOfLines_ = 1;
};
