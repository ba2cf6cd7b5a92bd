#include <QTest>
#include <chrono>
#include <fstream>
#include <iterator>

#include "bench/Benchmarks.h"
#include "bench/DeviceFamily.h"
#include "bench/DurableWrite.h"
#include "bench/LaunchedApp.h"
#include "bench/NoteBenchmarks.h"
#include "bench/NoteText.h"
#include "bench/PairedSamples.h"
#include "bench/ScratchFolder.h"

// One conversion through the widgets: a click on "=", which saves the form and the recents, and
// the repaint it asks for; against two atomic, synced writes of the bytes the store then holds.
// Before each, untimed, the note is edited and put back as it was, so the program reads a text the
// user typed and the recents keep their one entry. Beside them, the note's part alone: a bare Qt
// widget of the note's kind with the same text, edited alike, losing the keyboard and giving its
// text as UTF-8, as the note does on "=".
namespace {
constexpr std::size_t noteSizes[] = {0, 1 << 10, 100 << 10, 1 << 20};

double targetFor(std::size_t bytes) { return bytes <= 1 << 10 ? 1.3 : 1.5; }

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void conversion(benchmark::State& state, const DeviceFamily& family, std::size_t bytes) {
    ScratchFolder folder;
    folder.holdDefaults();
    LaunchedApp app(family.idiom);
    app.outlet<UITextField>("telNumberField").setText("12.5");
    const std::string text = noteText(bytes, family.noteLineBytes);
    QWidget* note = LaunchedApp::widget(app.setNote(text));
    auto bare = showBareNote(family, text);
    LaunchedApp::processEvents();
    putCursorAtEnd(note, family);
    putCursorAtEnd(bare->content(), family);
    QWidget* equals = app.button("=");
    QTest::mouseClick(equals, Qt::LeftButton);
    LaunchedApp::processEvents();
    const std::string floorFile = folder.path() + "/floor.plist";

    PairedSamples samples(state,
                          std::string("conversion, ") + family.name + (bytes ? ", " + sizeName(bytes) + " note" : ""),
                          targetFor(bytes));
    for (auto _ : state) {
        LaunchedApp::bringToFront(note);
        QTest::keyClick(note, Qt::Key_A);
        QTest::keyClick(note, Qt::Key_Backspace);
        LaunchedApp::processEvents();

        auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(equals, Qt::LeftButton);
        LaunchedApp::processEvents();
        const double program = seconds(start);

        const std::string stored = contents(folder.defaultsFile());
        start = std::chrono::steady_clock::now();
        if (!DurableWrite::write(floorFile, stored) || !DurableWrite::write(floorFile, stored)) {
            state.SkipWithError("the floor's writes failed");
            return;
        }
        samples.add(program, seconds(start));

        QWidget* bareNote = bare->content();
        LaunchedApp::bringToFront(bareNote);
        QTest::keyClick(bareNote, Qt::Key_A);
        QTest::keyClick(bareNote, Qt::Key_Backspace);
        LaunchedApp::processEvents();
        start = std::chrono::steady_clock::now();
        bareNote->clearFocus();
        LaunchedApp::processEvents();
        benchmark::DoNotOptimize(bare->text());
        samples.addBareInput(seconds(start));
    }
    samples.report();
}
}  // namespace

void registerConversionBenchmarks() { registerPerFamilyAndNote("conversion", noteSizes, conversion); }
