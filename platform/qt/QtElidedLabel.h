#pragma once
#include <QLabel>

// A label for a text of any length: drawn as plain text on at most maxLines lines of the label's
// width, broken between words where it can and anywhere where it must; a text that needs more
// lines ends in "…" on the last one. Its width is the layout's to give, so a long text never
// pushes its neighbours aside; with more than one line, its height follows from its width.
class QtElidedLabel : public QLabel {
public:
    explicit QtElidedLabel(int maxLines);

    void setFullText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return maxLines_ > 1; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The text as drawn at that width: its lines joined by line breaks.
    QString linesFor(int width) const;
    void showLines();

    int maxLines_;
    QString fullText_;
};
