#include <QTest>
#include <chrono>
#include <fstream>
#include <iterator>
#include <vector>

#include "bench/Benchmarks.h"
#include "bench/DeviceFamily.h"
#include "bench/DurableWrite.h"
#include "bench/LaunchedApp.h"
#include "bench/NoteBenchmarks.h"
#include "bench/NoteText.h"
#include "bench/PairedSamples.h"
#include "bench/PlainQtConversion.h"
#include "bench/ScratchFolder.h"

// One conversion through the widgets: a click on "=", which saves the form and the recents, and
// the repaint it asks for; against two atomic, synced writes of the bytes the store then holds.
// Before each, untimed, the note is edited and put back as it was, so the program reads a text the
// user typed and the recents keep their one entry. Beside them, the note's part alone: a bare Qt
// widget of the note's kind with the same text, edited alike, losing the keyboard and giving its
// text as UTF-8, as the note does on "=". And a second floor with its note edited alike, the same
// click and display in plain Qt plus the two writes (PlainQtConversion): Qt's own handling of the
// click and the repaint, without the program.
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

// A letter typed after the input's text and taken back, and the repaints.
void editAndRestore(QWidget* input) {
    LaunchedApp::bringToFront(input);
    QTest::keyClick(input, Qt::Key_A);
    QTest::keyClick(input, Qt::Key_Backspace);
    LaunchedApp::processEvents();
}

std::vector<QWidget*> resultFields(LaunchedApp& app) {
    std::vector<QWidget*> fields;
    for (const char* name : {"resultField", "mresultField", "uresultField", "nresultField", "resultpField",
                             "mresultpField", "uresultpField", "nresultpField"})
        fields.push_back(LaunchedApp::widget(app.outlet<UITextField>(name)));
    return fields;
}

void conversion(benchmark::State& state, const DeviceFamily& family, std::size_t bytes) {
    ScratchFolder folder;
    folder.holdDefaults();
    LaunchedApp app(family.idiom);
    app.outlet<UITextField>("telNumberField").setText("12.5");
    auto [note, bare] = showNoteBesideBare(app, family, noteText(bytes, family.noteLineBytes));
    QWidget* equals = app.button("=");
    QTest::mouseClick(equals, Qt::LeftButton);
    LaunchedApp::processEvents();
    const std::string floorFile = folder.path() + "/floor.plist";
    PlainQtConversion plain(*note->window(), *note, *equals, resultFields(app), floorFile);
    LaunchedApp::processEvents();
    putCursorAtEnd(plain.note(), family);

    const std::string measure =
        std::string("conversion, ") + family.name + (bytes ? ", " + sizeName(bytes) + " note" : "");
    PairedSamples samples(state, measure, targetFor(bytes));
    PairedSamples plainSamples(state, measure + ", vs its widgets in plain Qt", std::nullopt, "widgets_");
    for (auto _ : state) {
        editAndRestore(note);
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
        editAndRestore(bareNote);
        start = std::chrono::steady_clock::now();
        bareNote->clearFocus();
        LaunchedApp::processEvents();
        benchmark::DoNotOptimize(inputText(*bareNote));
        samples.addBareInput(seconds(start));

        editAndRestore(plain.note());
        start = std::chrono::steady_clock::now();
        const bool written = plain.click(stored);
        const double plainSeconds = seconds(start);
        if (!written) {
            state.SkipWithError("the plain Qt floor's writes failed");
            return;
        }
        plainSamples.add(program, plainSeconds);
    }
    samples.report();
    plainSamples.report();
}
}  // namespace

void registerConversionBenchmarks() { registerPerFamilyAndNote("conversion", noteSizes, conversion); }
