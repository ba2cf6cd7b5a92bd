#include "bench/FirstFrameExit.h"

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QMetaObject>

void FirstFrameExit::install(QApplication& application) {
    application.installEventFilter(new FirstFrameExit(&application));
}

bool FirstFrameExit::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QMetaObject::invokeMethod(
            qApp, [] { _exit(0); }, Qt::QueuedConnection);
    }
    return false;
}
