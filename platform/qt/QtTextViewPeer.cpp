#include "platform/qt/QtTextViewPeer.h"

#include <QPlainTextEdit>

#include "platform/qt/QtFocusFilter.h"
#include "platform/uikit/UITextView.h"

QtTextViewPeer::QtTextViewPeer(UITextView& textView)
    : QtViewPeer(textView, new QPlainTextEdit), textView_(textView) {
    widget_ = static_cast<QPlainTextEdit*>(widget());
    QObject::connect(widget_, &QPlainTextEdit::textChanged, [this] {
        if (!syncing_) textView_.userDidEditText(widget_->toPlainText().toStdString());
    });
    QtFocusFilter::install(widget_, textView_);
}

void QtTextViewPeer::syncContent() {
    QString text = QString::fromStdString(textView_.text());
    if (widget_->toPlainText() != text) {
        syncing_ = true;
        widget_->setPlainText(text);
        // Shown from its start unless it is being edited; then typing goes on after the text.
        widget_->moveCursor(textView_.isFirstResponder() ? QTextCursor::End : QTextCursor::Start);
        syncing_ = false;
    }
    widget_->setReadOnly(!textView_.isEditable());
    QtFocusFilter::follow(widget_, textView_);
}
