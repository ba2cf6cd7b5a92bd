#pragma once
#include <QString>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

// The second floor of a conversion: the same click and display in plain Qt, plus the two writes.
// The widgets of the program's window are built by plain Qt from the program's description of
// them (WidgetTree) and shown; their "=" does what a user sees change on the program's "=": the
// note loses the keyboard and gives its text as UTF-8, the result fields get the texts the program
// shows, and the stored bytes are written twice as two saves write them (DurableWrite).
class PlainQtConversion {
public:
    // The program's window as it shows now and, in it, the note, the "=" button and the result
    // fields; the writes go to the file.
    PlainQtConversion(const QWidget& window, const QWidget& note, const QWidget& equals,
                      std::span<QWidget* const> resultFields, std::string file);
    ~PlainQtConversion();
    PlainQtConversion(const PlainQtConversion&) = delete;
    PlainQtConversion& operator=(const PlainQtConversion&) = delete;

    QWidget* note() const { return note_; }
    // A click on "=" whose handler writes these bytes, and the repaint it asks for; false when a
    // write failed.
    bool click(const std::string& stored);

private:
    void convert();

    std::unique_ptr<QWidget> window_;
    QWidget* note_ = nullptr;
    QWidget* equals_ = nullptr;
    std::vector<std::pair<QLineEdit*, QString>> results_;
    std::string file_;
    const std::string* stored_ = nullptr;
    bool written_ = false;
};
