/*
 * Turns off Qt's reading of special characters: labels are set to plain text, and "A & B" reaches
 * a button as "A && B", drawn with one ampersand.
 */
#include "platform/qt/QtUserText.h"

#include <QAbstractButton>
#include <QLabel>

void QtUserText::showOnLabel(QLabel& label, const QString& text) {
    // Set before the text, so the new text is not taken for markup even briefly.
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
}

void QtUserText::showOnButton(QAbstractButton& button, const QString& text) {
    button.setText(QString(text).replace('&', "&&"));
}
