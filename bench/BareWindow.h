#pragma once
#include <QRect>
#include <QString>
#include <QWidget>

// The floor beside the program: a bare Qt window the size of the device's screen with either a
// label, or the note's text in a line edit or a plain text edit at the note's place. The line edit
// takes any length, as the program's fields do. The font is the program's.
class BareWindow {
public:
    // Kind is "label", "line" or "text"; the text and the place serve the last two.
    BareWindow(int width, int height, const QString& kind, const QString& text = {}, QRect place = {});

    QWidget& window() { return window_; }
    // The label or the text input.
    QWidget* content() const { return content_; }

private:
    QWidget window_;
    QWidget* content_ = nullptr;
};
