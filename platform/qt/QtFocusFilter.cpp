/*
 * Passes focus both ways: the event filter makes the responder first when its widget gains focus,
 * and follow moves the widget's focus to match the responder. Both check the current state before
 * acting, so a change from one side is not sent back by the other.
 */
#include "platform/qt/QtFocusFilter.h"

#include <QEvent>
#include <QWidget>

#include "platform/uikit/UIResponder.h"

QtFocusFilter::QtFocusFilter(QWidget* widget, UIResponder& responder) : QObject(widget), responder_(responder) {}

void QtFocusFilter::install(QWidget* widget, UIResponder& responder) {
    // The widget is the filter's QObject parent and so deletes it.
    widget->installEventFilter(new QtFocusFilter(widget, responder));
}

void QtFocusFilter::follow(QWidget* widget, const UIResponder& responder) {
    if (responder.isFirstResponder() && !widget->hasFocus()) {
        widget->setFocus(Qt::OtherFocusReason);
    } else if (!responder.isFirstResponder() && widget->hasFocus()) {
        widget->clearFocus();
    }
}

bool QtFocusFilter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusIn && !responder_.isFirstResponder()) responder_.becomeFirstResponder();
    return false;
}
