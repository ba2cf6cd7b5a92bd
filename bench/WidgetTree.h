#pragma once
#include <QByteArray>
#include <QWidget>
#include <memory>

// The widgets of a window as plain Qt builds them, for a floor that draws what the program draws
// without the toolkit: each widget's kind (the standard Qt class it is), place, visibility,
// texts, font, colours and style sheet, children in their stacking order. The description is
// JSON. A composite widget (a text edit, a button) is one entry, its own parts are Qt's.
class WidgetTree {
public:
    static QByteArray describe(const QWidget& window);
    // The window the description holds, not yet shown; null when it holds none.
    static std::unique_ptr<QWidget> build(const QByteArray& description);
    // The widget of built, a window built from window's description, that stands where widget
    // stands in window; null when there is none of its kind there.
    static QWidget* counterpart(const QWidget& window, const QWidget& widget, QWidget& built);
};
