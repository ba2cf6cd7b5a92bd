#include <QTest>
#include <chrono>

#include "bench/Benchmarks.h"
#include "bench/DeviceFamily.h"
#include "bench/LaunchedApp.h"
#include "bench/NoteBenchmarks.h"
#include "bench/NoteText.h"
#include "bench/PairedSamples.h"
#include "bench/ScratchFolder.h"

// A keystroke at the end of the main screen's note, the key and the repaint it asks for, against
// the same keystroke into a bare widget of the same kind holding the same text. The keys alternate
// between a letter and backspace, so the text keeps its length.
namespace {
constexpr double typingTarget = 1.5;
constexpr std::size_t noteSizes[] = {1 << 10, 100 << 10, 1 << 20};

double timedKeystroke(QWidget* input, int key) {
    LaunchedApp::bringToFront(input);
    auto start = std::chrono::steady_clock::now();
    QTest::keyClick(input, static_cast<Qt::Key>(key));
    LaunchedApp::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void keystroke(benchmark::State& state, const DeviceFamily& family, std::size_t bytes) {
    ScratchFolder folder;
    folder.holdDefaults();
    LaunchedApp app(family.idiom);
    auto [input, bare] = showNoteBesideBare(app, family, noteText(bytes, family.noteLineBytes));

    PairedSamples samples(state, std::string("keystroke, ") + family.name + " note, " + sizeName(bytes), typingTarget);
    int count = 0;
    for (auto _ : state) {
        const int key = count++ % 2 ? Qt::Key_Backspace : Qt::Key_A;
        const double seconds = timedKeystroke(input, key);
        samples.add(seconds, timedKeystroke(bare->content(), key));
    }
    samples.report();
}
}  // namespace

void registerTypingBenchmarks() { registerPerFamilyAndNote("keystroke", noteSizes, keystroke); }
