#pragma once
#include <QObject>

class QApplication;

// Ends the process as soon as the first frame is on screen: the first paint of any widget, then
// the rest of that repaint and its flush, which the queued exit waits for. With
// QUORVANE_EXIT_AT=mapped in the environment it ends instead when a window is first shown, that is
// when the program asks the window system to map it. With QUORVANE_DESCRIBE_TO=FILE it writes
// the description of the first frame's window (WidgetTree) to the file before it ends. The
// process ends with _exit, so that the start-up figure holds no tear-down.
class FirstFrameExit : public QObject {
public:
    static void install(QApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstFrameExit(QApplication& application);
    bool atMapping_;
    const char* describeTo_;
    bool painted_ = false;
};
