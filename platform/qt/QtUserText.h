#pragma once

class QAbstractButton;
class QLabel;
class QString;

// Shows a text exactly as it was written, whoever wrote it: Qt draws a label's text that looks
// like markup as rich text (loading any image it names), and takes an "&" in a button's title for
// the mark of a shortcut key.
class QtUserText {
public:
    static void showOnLabel(QLabel& label, const QString& text);
    static void showOnButton(QAbstractButton& button, const QString& text);
};
