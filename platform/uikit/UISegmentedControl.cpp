/*
 * Keeps a row of titles and a selected index that is either noSegment or a position in that row.
 * The setters turn an index outside the row into noSegment and ask for a redraw without sending
 * actions. A tap goes through userDidTapSegment(), which sends the value-changed actions.
 */
#include "platform/uikit/UISegmentedControl.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/LayoutAttributes.h"

QV_REGISTER_CLASS(UISegmentedControl);

std::string UISegmentedControl::titleForSegmentAtIndex(int index) const {
    return index >= 0 && index < numberOfSegments() ? titles_[index] : std::string();
}

void UISegmentedControl::setSegmentTitles(std::vector<std::string> titles) {
    titles_ = std::move(titles);
    // With index 2 selected, a new list of two titles clears the selection, while a list of three
    // keeps index 2 even if its title differs.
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

const LayoutAttributeTable& UISegmentedControl::layoutAttributes() const {
    // The qualified call fetches the base class's table; a virtual call would come back into this
    // function.
    static const LayoutAttributeTable table(&UIControl::layoutAttributes(), {
        LayoutAttributeTable::attribute("segments", LayoutAttributes::list, &UISegmentedControl::setSegmentTitles),
        LayoutAttributeTable::attribute("selected", LayoutAttributes::integer, &UISegmentedControl::setSelectedSegmentIndex),
        LayoutAttributeTable::attribute("momentary", LayoutAttributes::boolean, &UISegmentedControl::setMomentary),
        LayoutAttributeTable::attribute("style", LayoutAttributes::integer, &UISegmentedControl::setSegmentedControlStyle),
    });
    return table;
}

void UISegmentedControl::userDidTapSegment(int index) {
    if (!isEnabled() || index < 0 || index >= numberOfSegments()) return;
    if (momentary_) {
        // The action sees the tapped segment; a momentary control keeps no selection afterwards.
        selected_ = index;
        sendActionsForControlEvents(UIControlEventValueChanged);
        // Runs after the action, so it also clears a selection that the action made itself.
        selected_ = noSegment;
        setNeedsDisplay();
        return;
    }
    if (index == selected_) return;
    selected_ = index;
    setNeedsDisplay();
    // The index is stored first, so an action that reads selectedSegmentIndex() gets the tapped
    // segment.
    sendActionsForControlEvents(UIControlEventValueChanged);
}
