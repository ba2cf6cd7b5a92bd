#include "bench/FirstFrameExit.h"

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdlib>
#include <cstring>

FirstFrameExit::FirstFrameExit(QApplication& application) : QObject(&application) {
    const char* exitAt = std::getenv("QUORVANE_EXIT_AT");
    atMapping_ = exitAt && std::strcmp(exitAt, "mapped") == 0;
}

void FirstFrameExit::install(QApplication& application) {
    application.installEventFilter(new FirstFrameExit(application));
}

bool FirstFrameExit::eventFilter(QObject* watched, QEvent* event) {
    if (atMapping_ && event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        _exit(0);
    if (!atMapping_ && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QMetaObject::invokeMethod(
            qApp, [] { _exit(0); }, Qt::QueuedConnection);
    }
    return false;
}
