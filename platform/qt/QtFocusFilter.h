#pragma once
#include <QObject>

class QWidget;
class UIResponder;

// Keeps a text input's Qt focus and its responder's first-responder state together: focus
// gained makes the responder first, and the responder's state moves the focus.
class QtFocusFilter : public QObject {
public:
    static void install(QWidget* widget, UIResponder& responder);
    static void follow(QWidget* widget, const UIResponder& responder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QtFocusFilter(QWidget* widget, UIResponder& responder);
    UIResponder& responder_;
};
