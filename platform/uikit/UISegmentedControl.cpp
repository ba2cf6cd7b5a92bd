#include "platform/uikit/UISegmentedControl.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/LayoutAttributes.h"

QV_REGISTER_CLASS(UISegmentedControl);

std::string UISegmentedControl::titleForSegmentAtIndex(int index) const {
    return index >= 0 && index < numberOfSegments() ? titles_[index] : std::string();
}

void UISegmentedControl::setSegmentTitles(std::vector<std::string> titles) {
    titles_ = std::move(titles);
    if (selected_ >= numberOfSegments()) selected_ = noSegment;
    setNeedsDisplay();
}

void UISegmentedControl::setSelectedSegmentIndex(int index) {
    selected_ = index >= 0 && index < numberOfSegments() ? index : noSegment;
    setNeedsDisplay();
}

void UISegmentedControl::setSegmentedControlStyle(UISegmentedControlStyle style) {
    style_ = style;
    setNeedsDisplay();
}

bool UISegmentedControl::applyLayoutAttribute(const std::string& name, const std::string& value) {
    if (name == "segments") {
        setSegmentTitles(LayoutAttributes::list(value));
    } else if (name == "selected") {
        setSelectedSegmentIndex(LayoutAttributes::integer(value));
    } else if (name == "momentary") {
        setMomentary(LayoutAttributes::boolean(value));
    } else if (name == "style") {
        setSegmentedControlStyle(static_cast<UISegmentedControlStyle>(LayoutAttributes::integer(value)));
    } else {
        return UIControl::applyLayoutAttribute(name, value);
    }
    return true;
}

void UISegmentedControl::userDidTapSegment(int index) {
    if (!isEnabled() || index < 0 || index >= numberOfSegments()) return;
    if (momentary_) {
        // The action sees the tapped segment; a momentary control keeps no selection afterwards.
        selected_ = index;
        sendActionsForControlEvents(UIControlEventValueChanged);
        selected_ = noSegment;
        setNeedsDisplay();
        return;
    }
    if (index == selected_) return;
    selected_ = index;
    setNeedsDisplay();
    sendActionsForControlEvents(UIControlEventValueChanged);
}
