#pragma once
#include <string>
#include <vector>

#include "platform/uikit/UIControl.h"

enum UISegmentedControlStyle {
    UISegmentedControlStylePlain = 0,
    UISegmentedControlStyleBordered = 1,
    UISegmentedControlStyleBar = 2,
    UISegmentedControlStyleBezeled = 3,
};

// A row of segments. selectedSegmentIndex is -1 while none is selected; setting it from code
// sends no action, a user's tap sends the value-changed actions.
class UISegmentedControl : public UIControl {
public:
    static constexpr int noSegment = -1;

    using UIControl::UIControl;

    int numberOfSegments() const { return static_cast<int>(titles_.size()); }
    std::string titleForSegmentAtIndex(int index) const;
    void setSegmentTitles(std::vector<std::string> titles);
    int selectedSegmentIndex() const { return selected_; }
    void setSelectedSegmentIndex(int index);
    bool isMomentary() const { return momentary_; }
    void setMomentary(bool momentary) { momentary_ = momentary; }
    UISegmentedControlStyle segmentedControlStyle() const { return style_; }
    void setSegmentedControlStyle(UISegmentedControlStyle style);

    UIControlEvents layoutActionEvent() const override { return UIControlEventValueChanged; }
    const LayoutAttributeTable& layoutAttributes() const override;

    // The user tapped a segment.
    void userDidTapSegment(int index);

private:
    std::vector<std::string> titles_;
    int selected_ = noSegment;
    bool momentary_ = false;
    UISegmentedControlStyle style_ = UISegmentedControlStylePlain;
};
