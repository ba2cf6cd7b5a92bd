#include "platform/qt/QtTextViewPeer.h"

#include <QPlainTextEdit>

#include "platform/qt/QtFocusFilter.h"
#include "platform/uikit/UITextView.h"

QtTextViewPeer::QtTextViewPeer(UITextView& textView)
    : QtViewPeer(textView, new QPlainTextEdit), textView_(textView) {
    widget_ = static_cast<QPlainTextEdit*>(widget());
    // The view fetches what the user typed when it is read, not on every key.
    textView_.editableText().setSource([this] { return widget_->toPlainText().toStdString(); });
    QObject::connect(widget_, &QPlainTextEdit::textChanged, [this] {
        if (!syncing_) textView_.userDidEditText();
    });
    QtFocusFilter::install(widget_, textView_);
}

void QtTextViewPeer::syncContent() {
    // Only a text the program set is new to the editor; what the user typed is in it already.
    if (shownRevision_ != textView_.editableText().revision()) {
        shownRevision_ = textView_.editableText().revision();
        QString text = QString::fromStdString(textView_.text());
        if (widget_->toPlainText() != text) {
            syncing_ = true;
            widget_->setPlainText(text);
            // Shown from its start unless it is being edited; then typing goes on after the text.
            widget_->moveCursor(textView_.isFirstResponder() ? QTextCursor::End : QTextCursor::Start);
            syncing_ = false;
        }
    }
    widget_->setReadOnly(!textView_.isEditable());
    QtFocusFilter::follow(widget_, textView_);
}
