/*
 * Builds a fixed-size Qt window whose single child the constructor picks by kind; the window owns
 * that child, and content_ only points to it.
 */
#include "bench/BareWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <limits>

BareWindow::BareWindow(int width, int height, const QString& kind, const QString& text, QRect place) {
    QFont font = QApplication::font();
    font.setPixelSize(13);
    window_.setFont(font);
    window_.setFixedSize(width, height);
    // Each input is placed before it takes its text, so that a long text is laid out once.
    if (kind == "line") {
        auto* line = new QLineEdit(&window_);
        line->setGeometry(place);
        // QLineEdit stops at 32767 characters by default, which would cut a 1 MB note short.
        line->setMaxLength(std::numeric_limits<int>::max());
        line->setText(text);
        content_ = line;
    } else if (kind == "text") {
        auto* plain = new QPlainTextEdit(&window_);
        plain->setGeometry(place);
        plain->setPlainText(text);
        // Setting the text leaves the cursor at its start.
        plain->moveCursor(QTextCursor::End);
        content_ = plain;
    } else {
        content_ = new QLabel("Type a value and press =.", &window_);
        content_->setGeometry(10, 10, width - 20, 30);
    }
}
