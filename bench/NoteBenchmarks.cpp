/*
 * Registers the note benchmarks for each family and size, and sets up the program's note beside a
 * bare widget with the same text. Both inputs get the same key events, so that they start from
 * like states.
 */
#include "bench/NoteBenchmarks.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <cstring>

#include "bench/LaunchedApp.h"
#include "bench/NoteText.h"

void registerPerFamilyAndNote(const std::string& name, std::span<const std::size_t> noteSizes,
                              void (*run)(benchmark::State&, const DeviceFamily&, std::size_t)) {
    // The lambda refers to the family, which lives in a namespace-scope array, and copies the
    // size, so the caller's span may go after registration. With manual time, run must set each
    // iteration's time itself.
    for (const DeviceFamily& family : deviceFamilies)
        for (std::size_t bytes : noteSizes)
            benchmark::RegisterBenchmark((name + "/" + family.name + "/" + sizeName(bytes)).c_str(),
                                         [&family, bytes, run](benchmark::State& state) { run(state, family, bytes); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
}

void putCursorAtEnd(QWidget* input, const DeviceFamily& family) {
    LaunchedApp::bringToFront(input);
    // In a multi-line view End alone stops at the end of the current line.
    const bool multiLine = std::strcmp(family.noteKind, "text") == 0;
    QTest::keyClick(input, Qt::Key_End, multiLine ? Qt::ControlModifier : Qt::NoModifier);
    LaunchedApp::processEvents();
}

std::string inputText(const QWidget& input) {
    if (auto* line = qobject_cast<const QLineEdit*>(&input)) return line->text().toStdString();
    // The cast is unchecked: an input that is no line edit must be a plain text edit.
    return static_cast<const QPlainTextEdit&>(input).toPlainText().toStdString();
}

NotesSideBySide showNoteBesideBare(LaunchedApp& app, const DeviceFamily& family, const std::string& text) {
    QWidget* program = LaunchedApp::widget(app.setNote(text));
    const auto& [x, y, width, height] = family.notePlace;
    auto bare = std::make_unique<BareWindow>(family.width, family.height, family.noteKind,
                                             QString::fromStdString(text), QRect(x, y, width, height));
    bare->window().show();
    LaunchedApp::processEvents();
    // The bare input comes second and so keeps the keyboard; a caller must bring the program's
    // note to the front again before typing into it.
    putCursorAtEnd(program, family);
    putCursorAtEnd(bare->content(), family);
    return {program, std::move(bare)};
}
