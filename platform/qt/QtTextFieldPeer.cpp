#include "platform/qt/QtTextFieldPeer.h"

#include <QLineEdit>

#include "platform/qt/QtFocusFilter.h"
#include "platform/uikit/UITextField.h"

QtTextFieldPeer::QtTextFieldPeer(UITextField& field) : QtViewPeer(field, new QLineEdit), field_(field) {
    widget_ = static_cast<QLineEdit*>(widget());
    QObject::connect(widget_, &QLineEdit::textEdited,
                     [this](const QString& text) { field_.userDidEditText(text.toStdString()); });
    QObject::connect(widget_, &QLineEdit::returnPressed, [this] { field_.userDidPressReturn(); });
    QtFocusFilter::install(widget_, field_);
}

void QtTextFieldPeer::syncContent() {
    QString text = QString::fromStdString(field_.text());
    if (widget_->text() != text) {
        widget_->setText(text);
        // A field not being edited shows a text set by the program from its start.
        if (!field_.isFirstResponder()) widget_->setCursorPosition(0);
    }
    widget_->setPlaceholderText(QString::fromStdString(field_.placeholder()));
    widget_->setEnabled(field_.isEnabled());
    QtFocusFilter::follow(widget_, field_);
}
