/*
 * Carries a view's frame, background, content and visibility over to its widget whenever sync
 * runs, with syncContent as the step that derived peers fill in. Attaching to a parent raises the
 * widget above its siblings and syncs it; detaching hides it. The QPointer turns null when Qt
 * deletes the widget first, as a parent widget does with its children, so the methods test it
 * before they use the widget.
 */
#include "platform/qt/QtViewPeer.h"

#include <QPropertyAnimation>

#include "platform/uikit/UIView.h"

namespace {
constexpr int animationMilliseconds = 200;

QRect toQRect(const CGRect& frame) {
    return QRect(qRound(frame.x), qRound(frame.y), qRound(frame.width), qRound(frame.height));
}
}  // namespace

QtViewPeer::QtViewPeer(UIView& view, QWidget* widget) : view_(view), widget_(widget) {}

QtViewPeer::~QtViewPeer() {
    // Deleted from the event loop: a view may go away inside a click on its own widget.
    if (!widget_) return;
    widget_->hide();
    // Leaves the parent at once, so the parent does not count it as a child while the deletion
    // waits.
    widget_->setParent(nullptr);
    widget_->deleteLater();
}

void QtViewPeer::setParent(ViewPeer* parent) {
    if (!widget_) return;
    if (!parent) {
        widget_->hide();
        widget_->setParent(nullptr);
        return;
    }
    widget_->setParent(static_cast<QtViewPeer*>(parent)->widget());
    widget_->raise();
    // Qt hides a widget that gets a new parent, so sync has to show it again.
    sync();
}

void QtViewPeer::sync() {
    if (!widget_) return;
    // Without a parent, the frame's position would be taken as a place on the desktop.
    if (widget_->parentWidget()) widget_->setGeometry(toQRect(view_.frame()));
    const std::string& color = view_.backgroundColor();
    widget_->setAutoFillBackground(!color.empty());
    if (!color.empty()) {
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Window, QColor(QString::fromStdString(color)));
        widget_->setPalette(palette);
    }
    syncContent();
    widget_->setVisible(!view_.isHidden() && (widget_->parentWidget() || isTopLevel()));
}

void QtViewPeer::animateToFrame(const CGRect& frame, const std::string& animationName) {
    if (!widget_) return;
    auto* animation = new QPropertyAnimation(widget_, "geometry", widget_);
    animation->setObjectName(QString::fromStdString(animationName));
    animation->setDuration(animationMilliseconds);
    // No start value is set, so the animation begins at the geometry the widget has when it
    // starts.
    animation->setEndValue(toQRect(frame));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
