/*
 * Stores a label's text and line limit, asks for a redraw on each change and exposes both to
 * layout resources.
 */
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

const LayoutAttributeTable& UILabel::layoutAttributes() const {
    // "lines" passes through the integer parser, so "2x" throws before the setter is reached;
    // "text" needs no parser.
    static const LayoutAttributeTable table(&UIView::layoutAttributes(), {
        LayoutAttributeTable::attribute("text", &UILabel::setText),
        LayoutAttributeTable::attribute("lines", LayoutAttributes::integer, &UILabel::setNumberOfLines),
    });
    return table;
}
