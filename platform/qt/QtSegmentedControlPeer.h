/*
 * Keeps its own list of buttons in segment order, since the number of segments can differ from one
 * sync to the next.
 */
#pragma once
#include <vector>

#include "platform/qt/QtViewPeer.h"

class QPushButton;
class UISegmentedControl;

// A row of checkable buttons, one per segment.
class QtSegmentedControlPeer : public QtViewPeer {
public:
    explicit QtSegmentedControlPeer(UISegmentedControl& control);

    QPushButton* segmentButton(int index) const;

protected:
    void syncContent() override;

private:
    UISegmentedControl& control_;
    std::vector<QPushButton*> buttons_;
};
