/*
 * Filters the application's events and ends the process at the one the environment chose. The
 * constructor reads that choice once; eventFilter acts on the first match and lets events pass on
 * to their receivers.
 */
#include "bench/FirstFrameExit.h"

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "bench/WidgetTree.h"

FirstFrameExit::FirstFrameExit(QApplication& application) : QObject(&application) {
    const char* exitAt = std::getenv("QUORVANE_EXIT_AT");
    atMapping_ = exitAt && std::strcmp(exitAt, "mapped") == 0;
    describeTo_ = std::getenv("QUORVANE_DESCRIBE_TO");
}

void FirstFrameExit::install(QApplication& application) {
    application.installEventFilter(new FirstFrameExit(application));
}

bool FirstFrameExit::eventFilter(QObject* watched, QEvent* event) {
    // Child widgets get Show events of their own, so isWindow picks out the top-level one.
    if (atMapping_ && event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        _exit(0);
    if (!atMapping_ && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        // The window may be deleted before the queued call runs; the pointer is then null, and a
        // wanted description ends in exit code 1.
        QPointer<QWidget> window = static_cast<QWidget*>(watched)->window();
        const char* describeTo = describeTo_;
        QMetaObject::invokeMethod(
            qApp,
            [window, describeTo] {
                if (describeTo) {
                    // The end of this block closes the file, and so flushes it, before _exit,
                    // which runs no destructors.
                    QFile file(describeTo);
                    if (!window || !file.open(QIODevice::WriteOnly) || file.write(WidgetTree::describe(*window)) < 0) _exit(1);
                }
                _exit(0);
            },
            Qt::QueuedConnection);
    }
    return false;
}
