/*
 * Shows the device's screen as a desktop window and turns desktop actions into application events:
 * minimising, restoring, the memory warning shortcut and the turning keys all end in calls on the
 * shared UIApplication. The two filters and the shortcut are children of the window's widget and
 * are deleted with it, which also takes the key filter off the application object.
 */
#include "platform/qt/QtWindowPeer.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWindowStateChangeEvent>

#include "platform/foundation/NSBundle.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Orientations in the order a counter-clockwise turn visits them.
const UIInterfaceOrientation turnOrder[] = {UIInterfaceOrientationPortrait, UIInterfaceOrientationLandscapeLeft,
                                            UIInterfaceOrientationPortraitUpsideDown,
                                            UIInterfaceOrientationLandscapeRight};

// Moves through turnOrder from the current orientation, 1 being counter-clockwise and -1
// clockwise. Adding 4 keeps the remainder from going negative: from portrait at 0, a step of -1
// gives (0 - 1 + 4) % 4 = 3, landscape right. An orientation that is not in the table counts as
// portrait.
void turn(int step) {
    UIApplication& application = UIApplication::sharedApplication();
    int current = 0;
    for (int i = 0; i < 4; ++i)
        if (turnOrder[i] == application.statusBarOrientation()) current = i;
    application.rotateToInterfaceOrientation(turnOrder[(current + step + 4) % 4]);
}

// Ctrl+Left and Ctrl+Right turn the device wherever the keyboard focus is in the window; a text
// input would otherwise take them for moving the cursor by words.
class TurnKeyFilter : public QObject {
public:
    explicit TurnKeyFilter(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Installed on the application, the filter also sees keys meant for other windows and for
        // objects that are no widgets; those pass on. Control must be the only modifier, so
        // Ctrl+Shift+Left passes on too.
        if (key->modifiers() != Qt::ControlModifier || !widget || widget->window() != window_) return false;
        if (key->key() == Qt::Key_Left) turn(1);
        else if (key->key() == Qt::Key_Right) turn(-1);
        else return false;
        return true;
    }

private:
    QWidget* window_;
};

// Minimising the window sends the application to the background, restoring brings it back.
class WindowStateFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* widget = static_cast<QWidget*>(watched);
            // The event carries only the old state; the new one is read from the widget. Comparing
            // the two keeps other changes, such as maximising, from counting as a move to or from
            // the background.
            bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
            bool isMinimized = widget->windowState() & Qt::WindowMinimized;
            if (isMinimized && !wasMinimized) UIApplication::sharedApplication().didEnterBackground();
            if (wasMinimized && !isMinimized) UIApplication::sharedApplication().willEnterForeground();
        }
        return false;
    }
};
}  // namespace

QtWindowPeer::QtWindowPeer(UIWindow& window) : QtViewPeer(window, new QWidget), window_(window) {
    widget()->setWindowTitle(QString::fromStdString(NSBundle::mainBundle()->infoString("CFBundleName")));
    widget()->installEventFilter(new WindowStateFilter(widget()));
    auto* memoryWarning = new QShortcut(QKeySequence("Ctrl+Shift+M"), widget());
    QObject::connect(memoryWarning, &QShortcut::activated,
                     [] { UIApplication::sharedApplication().didReceiveMemoryWarning(); });
    // Key events go to the focused widget first, so a filter on the window's widget alone would
    // miss those that a child takes for itself.
    qApp->installEventFilter(new TurnKeyFilter(widget()));
}

void QtWindowPeer::syncContent() {
    // The base's sync sets the geometry only of widgets that have a parent, so the window gets its
    // size here, before it is shown.
    widget()->setFixedSize(qRound(window_.frame().width), qRound(window_.frame().height));
}

// The window's widget is not put inside another, so this answer decides whether sync may show it.
bool QtWindowPeer::isTopLevel() const { return window_.isVisible(); }
