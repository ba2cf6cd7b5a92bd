#include "platform/uikit/UILabel.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/LayoutAttributes.h"

QV_REGISTER_CLASS(UILabel);

void UILabel::setText(std::string text) {
    text_ = std::move(text);
    setNeedsDisplay();
}

void UILabel::setNumberOfLines(int lines) {
    numberOfLines_ = lines;
    setNeedsDisplay();
}

bool UILabel::applyLayoutAttribute(const std::string& name, const std::string& value) {
    if (name == "text") {
        setText(value);
    } else if (name == "lines") {
        setNumberOfLines(LayoutAttributes::integer(value));
    } else {
        return UIView::applyLayoutAttribute(name, value);
    }
    return true;
}
