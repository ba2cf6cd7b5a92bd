/*
 * Breaks a text into lines with QTextLayout and hands the joined result to the label, on each new
 * text and again on each resize. Height queries run the same line breaking for the width they are
 * asked about, so the height reported for a width fits the lines drawn at it.
 */
#include "platform/qt/QtElidedLabel.h"

#include <QTextLayout>

#include "platform/qt/QtUserText.h"

QtElidedLabel::QtElidedLabel(int maxLines) : maxLines_(maxLines) {
    // Ignored lets the layout give the label any width, whatever the hint says.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void QtElidedLabel::setFullText(const QString& text) {
    // Its lines stand until the text or the width changes.
    if (text == fullText_) return;
    fullText_ = text;
    showLines();
    // The height hint depends on the text, so the layout has to ask for it again.
    updateGeometry();
}

QSize QtElidedLabel::sizeHint() const { return {0, heightForWidth(width())}; }

QSize QtElidedLabel::minimumSizeHint() const { return {0, fontMetrics().height()}; }

int QtElidedLabel::heightForWidth(int width) const { return fontMetrics().size(0, linesFor(width)).height(); }

void QtElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    showLines();
}

void QtElidedLabel::showLines() { QtUserText::showOnLabel(*this, linesFor(width())); }

QString QtElidedLabel::linesFor(int width) const {
    // The text's own line breaks stay breaks; the layout knows them as line separators.
    QString text = QString(fullText_).replace('\n', QChar::LineSeparator);
    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With maxLines_ at 2, the second line finds one line in the list and is the last. If the
        // text goes on after it, everything from that line's start is elided instead of the line
        // alone.
        const bool last = lines.size() == maxLines_ - 1;
        const bool more = line.textStart() + line.textLength() < text.size();
        if (last && more) {
            // The rest of the text on one line, cut to the width.
            QString rest = text.mid(line.textStart()).replace(QChar::LineSeparator, ' ');
            lines << fontMetrics().elidedText(rest, Qt::ElideRight, width);
            break;
        }
        QString shown = text.mid(line.textStart(), line.textLength());
        // The layout counts the separator as part of the line it ends; kept, it would add a second
        // break to the joined text.
        if (shown.endsWith(QChar::LineSeparator)) shown.chop(1);
        lines << shown;
        if (last) break;
    }
    layout.endLayout();
    return lines.join('\n');
}
