/*
 * Shows a UILabel in a QLabel as plain text, with word wrap for any line count but 1, so 0 wraps
 * as 3 does.
 */
#include "platform/qt/QtLabelPeer.h"

#include <QLabel>

#include "platform/qt/QtUserText.h"
#include "platform/uikit/UILabel.h"

QtLabelPeer::QtLabelPeer(UILabel& label) : QtViewPeer(label, new QLabel), label_(label) {
    // The base was just given a QLabel, so the cast holds.
    widget_ = static_cast<QLabel*>(widget());
}

void QtLabelPeer::syncContent() {
    QtUserText::showOnLabel(*widget_, QString::fromStdString(label_.text()));
    widget_->setWordWrap(label_.numberOfLines() != 1);
}
