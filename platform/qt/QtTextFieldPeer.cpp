#include "platform/qt/QtTextFieldPeer.h"

#include <QLineEdit>
#include <limits>

#include "platform/qt/QtFocusFilter.h"
#include "platform/uikit/UITextField.h"

QtTextFieldPeer::QtTextFieldPeer(UITextField& field) : QtViewPeer(field, new QLineEdit), field_(field) {
    widget_ = static_cast<QLineEdit*>(widget());
    // A field holds a text of any length; Qt's line edit stops at 32,767 characters unless told.
    widget_->setMaxLength(std::numeric_limits<int>::max());
    // The field fetches what the user typed when it is read, not on every key.
    field_.editableText().setSource([this] { return widget_->text().toStdString(); });
    QObject::connect(widget_, &QLineEdit::textEdited, [this] { field_.userDidEditText(); });
    QObject::connect(widget_, &QLineEdit::returnPressed, [this] { field_.userDidPressReturn(); });
    QtFocusFilter::install(widget_, field_);
}

void QtTextFieldPeer::syncContent() {
    // Only a text the program set is new to the line edit; what the user typed is in it already.
    if (shownRevision_ != field_.editableText().revision()) {
        shownRevision_ = field_.editableText().revision();
        QString text = QString::fromStdString(field_.text());
        if (widget_->text() != text) {
            widget_->setText(text);
            // A field not being edited shows a text set by the program from its start.
            if (!field_.isFirstResponder()) widget_->setCursorPosition(0);
        }
    }
    widget_->setPlaceholderText(QString::fromStdString(field_.placeholder()));
    widget_->setEnabled(field_.isEnabled());
    QtFocusFilter::follow(widget_, field_);
}
