/*
 * Builds plain Qt copies of the program's widgets, finds the note, the "=" button and the result
 * fields among them, and replays one conversion per click. click() leaves the address of the bytes
 * in stored_ and clears written_; the button's signal then runs convert() within the same call,
 * which reads stored_ and sets written_, the value click() returns.
 */
#include "bench/PlainQtConversion.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "bench/DurableWrite.h"
#include "bench/LaunchedApp.h"
#include "bench/NoteBenchmarks.h"
#include "bench/WidgetTree.h"

namespace {
template <class Widget>
Widget* counterpartOf(const QWidget& window, const QWidget& widget, QWidget& built) {
    auto* found = qobject_cast<Widget*>(WidgetTree::counterpart(window, widget, built));
    if (!found) throw std::logic_error("the plain Qt widgets lack one of the program's main screen");
    return found;
}
}  // namespace

PlainQtConversion::PlainQtConversion(const QWidget& window, const QWidget& note, const QWidget& equals,
                                     std::span<QWidget* const> resultFields, std::string file)
    : window_(WidgetTree::build(WidgetTree::describe(window))), file_(std::move(file)) {
    if (!window_) throw std::logic_error("the program's window gave no description");
    note_ = counterpartOf<QWidget>(window, note, *window_);
    auto* equalsButton = counterpartOf<QPushButton>(window, equals, *window_);
    // As the program's buttons do, "=" leaves the keyboard with the note; its handler takes it.
    equalsButton->setFocusPolicy(Qt::NoFocus);
    // The lambda keeps this object's address, which holds because the class cannot be copied or
    // moved.
    QObject::connect(equalsButton, &QPushButton::clicked, [this] { convert(); });
    equals_ = equalsButton;
    // The texts are copied now, so each click sets what the program showed at construction.
    for (const QWidget* field : resultFields)
        results_.emplace_back(counterpartOf<QLineEdit>(window, *field, *window_),
                              qobject_cast<const QLineEdit*>(field)->text());
    window_->show();
}

// Defined here, where QWidget is a complete type, as unique_ptr needs that to delete it.
PlainQtConversion::~PlainQtConversion() = default;

bool PlainQtConversion::click(const std::string& stored) {
    stored_ = &stored;
    written_ = false;
    QTest::mouseClick(equals_, Qt::LeftButton);
    LaunchedApp::processEvents();
    return written_;
}

void PlainQtConversion::convert() {
    note_->clearFocus();
    benchmark::DoNotOptimize(inputText(*note_));
    for (const auto& [field, text] : results_) field->setText(text);
    // A failed first write skips the second.
    written_ = DurableWrite::write(file_, *stored_) && DurableWrite::write(file_, *stored_);
}
