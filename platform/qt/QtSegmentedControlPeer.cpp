/*
 * Keeps one checkable button per segment, adding or deleting at the end until the count matches,
 * then writes title, selection and enabled state to each. A tap goes to the control first, and the
 * buttons are then set from the control's state.
 */
#include "platform/qt/QtSegmentedControlPeer.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "platform/qt/QtUserText.h"
#include "platform/uikit/UISegmentedControl.h"

QtSegmentedControlPeer::QtSegmentedControlPeer(UISegmentedControl& control)
    : QtViewPeer(control, new QWidget), control_(control) {
    auto* layout = new QHBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QPushButton* QtSegmentedControlPeer::segmentButton(int index) const {
    // With 3 buttons, indexes 0 to 2 give a button; -1 and 3 give null.
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[index] : nullptr;
}

void QtSegmentedControlPeer::syncContent() {
    auto* layout = widget()->layout();
    while (static_cast<int>(buttons_.size()) < control_.numberOfSegments()) {
        // Captured by value below: a button keeps its index for life, since buttons are added and
        // removed only at the end.
        int index = static_cast<int>(buttons_.size());
        auto* button = new QPushButton(widget());
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QPushButton::clicked, [this, index] {
            control_.userDidTapSegment(index);
            // The click has already toggled the button's own checked state. Syncing puts back what
            // the control reports, for instance when the selected segment is tapped again.
            syncContent();
        });
        layout->addWidget(button);
        buttons_.push_back(button);
    }
    while (static_cast<int>(buttons_.size()) > control_.numberOfSegments()) {
        // Deleting the button also takes it out of the layout and its parent.
        delete buttons_.back();
        buttons_.pop_back();
    }
    for (int i = 0; i < control_.numberOfSegments(); ++i) {
        QtUserText::showOnButton(*buttons_[i], QString::fromStdString(control_.titleForSegmentAtIndex(i)));
        buttons_[i]->setChecked(i == control_.selectedSegmentIndex());
        buttons_[i]->setEnabled(control_.isEnabled());
    }
}
