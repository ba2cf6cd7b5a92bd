#include "platform/qt/QtWindowPeer.h"

#include <QEvent>
#include <QShortcut>
#include <QWindowStateChangeEvent>

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Orientations in the order a counter-clockwise turn visits them.
const UIInterfaceOrientation turnOrder[] = {UIInterfaceOrientationPortrait, UIInterfaceOrientationLandscapeLeft,
                                            UIInterfaceOrientationPortraitUpsideDown,
                                            UIInterfaceOrientationLandscapeRight};

void turn(int step) {
    UIApplication& application = UIApplication::sharedApplication();
    int current = 0;
    for (int i = 0; i < 4; ++i)
        if (turnOrder[i] == application.statusBarOrientation()) current = i;
    application.rotateToInterfaceOrientation(turnOrder[(current + step + 4) % 4]);
}

// Minimising the window sends the application to the background, restoring brings it back.
class WindowStateFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* widget = static_cast<QWidget*>(watched);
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
    widget()->setWindowTitle("Quorvane convert");
    widget()->installEventFilter(new WindowStateFilter(widget()));
    auto* memoryWarning = new QShortcut(QKeySequence("Ctrl+Shift+M"), widget());
    QObject::connect(memoryWarning, &QShortcut::activated,
                     [] { UIApplication::sharedApplication().didReceiveMemoryWarning(); });
    auto* turnLeft = new QShortcut(QKeySequence("Ctrl+Left"), widget());
    QObject::connect(turnLeft, &QShortcut::activated, [] { turn(1); });
    auto* turnRight = new QShortcut(QKeySequence("Ctrl+Right"), widget());
    QObject::connect(turnRight, &QShortcut::activated, [] { turn(-1); });
}

void QtWindowPeer::syncContent() {
    widget()->setFixedSize(qRound(window_.frame().width), qRound(window_.frame().height));
}

bool QtWindowPeer::isTopLevel() const { return window_.isVisible(); }
