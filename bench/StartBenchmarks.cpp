#include <filesystem>
#include <fstream>
#include <optional>

#include "bench/Benchmarks.h"
#include "bench/DeviceFamily.h"
#include "bench/FigureTable.h"
#include "bench/NoteText.h"
#include "bench/PairedSamples.h"
#include "bench/ProcessRun.h"
#include "bench/ScratchFolder.h"
#include "model/FormInformationManager.h"

// Start-up as whole processes, the program and its floor started in turn: the program to its first
// drawn frame, or to its window's mapping, against a bare window with a label ended the same way;
// with a large stored note, against a bare window that shows the same text in the same kind of
// input. With the empty store, the peak memory of both goes in the table too, and the first frame
// is also held against a second floor: the same widgets as the program's first frame, built by
// plain Qt (widget_tree), which shows what of the start is Qt's own.
namespace {
constexpr double memoryMarginMiB = 10;

struct StartCase {
    const char* name;
    const char* measure;
    // Ends at the window's mapping rather than at the first frame.
    bool mapped;
    std::size_t noteBytes;
    std::optional<double> target;
    int iterations;
};
const StartCase startCases[] = {
    {"", "start to first frame", false, 0, 1.2, 20},
    {"/mapped", "start to window mapped", true, 0, std::nullopt, 20},
    {"/10MB_note", "start to first frame", false, 10 << 20, 2.0, 3},
};

std::string programFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

std::vector<std::string> programCommand(const DeviceFamily& family) {
    std::vector<std::string> command{programFolder() + "/quorvane_first_frame"};
    if (*family.argument) command.emplace_back(family.argument);
    return command;
}

std::vector<std::string> bareCommand(const DeviceFamily& family, const std::string& noteFile) {
    std::vector<std::string> command{programFolder() + "/bare_window", std::to_string(family.width),
                                     std::to_string(family.height)};
    if (noteFile.empty()) return command;
    command.insert(command.end(), {family.noteKind, noteFile});
    for (int number : family.notePlace) command.push_back(std::to_string(number));
    return command;
}

// The form as the main screen saves it, with the note; false when the store did not take it.
bool storeNote(const ScratchFolder& folder, const std::string& note) {
    folder.holdDefaults();
    FormInformation form;
    form.setTelNumber("12.5");
    form.setMailType("2");
    form.setPreType("2");
    form.setMapQuery(note);
    form.setMailAddress("");
    form.setSearchQuery("");
    FormInformationManager::instance().saveFormInformation(&form);
    folder.holdDefaults();
    auto stored = FormInformationManager::instance().newLoadedFormInformation();
    return stored && stored->mapQuery() == note;
}

void start(benchmark::State& state, const DeviceFamily& family, const StartCase& start) {
    ScratchFolder folder;
    std::string noteFile;
    std::string measure = std::string(start.measure) + ", " + family.name;
    if (start.noteBytes) {
        std::string note = noteText(start.noteBytes);
        if (!storeNote(folder, note)) {
            state.SkipWithError("the store did not take the note");
            return;
        }
        noteFile = folder.path() + "/note.txt";
        std::ofstream(noteFile, std::ios::binary) << note;
        measure += ", " + sizeName(start.noteBytes) + " note stored";
    }
    const std::vector<std::pair<std::string, std::string>> environment{
        {"XDG_CONFIG_HOME", folder.path()}, {"QUORVANE_EXIT_AT", start.mapped ? "mapped" : "frame"}};
    const bool withWidgets = !start.noteBytes && !start.mapped;
    std::vector<std::string> widgetCommand;
    if (withWidgets) {
        // The program describes its own first frame once, untimed.
        const std::string widgets = folder.path() + "/widgets.json";
        auto describing = environment;
        describing.emplace_back("QUORVANE_DESCRIBE_TO", widgets);
        if (ProcessRun::of(programCommand(family), describing).status != 0) {
            state.SkipWithError("the program did not describe its first frame");
            return;
        }
        widgetCommand = {programFolder() + "/widget_tree", widgets};
    }
    PairedSamples samples(state, measure, start.target);
    PairedSamples widgetSamples(state, measure + ", vs its widgets in plain Qt", std::nullopt, "widgets_");
    std::vector<double> peaks;
    std::vector<double> floorPeaks;
    for (auto _ : state) {
        ProcessRun program = ProcessRun::of(programCommand(family), environment);
        ProcessRun bare = ProcessRun::of(bareCommand(family, noteFile), environment);
        ProcessRun widgets = withWidgets ? ProcessRun::of(widgetCommand, environment) : ProcessRun{.status = 0};
        if (program.status != 0 || bare.status != 0 || widgets.status != 0) {
            state.SkipWithError("a started process did not exit cleanly where it should end");
            return;
        }
        samples.add(program.seconds, bare.seconds);
        if (withWidgets) widgetSamples.add(program.seconds, widgets.seconds);
        peaks.push_back(program.peakMiB);
        floorPeaks.push_back(bare.peakMiB);
    }
    samples.report();
    widgetSamples.report();
    const double peak = PairedSamples::median(peaks);
    const double floorPeak = PairedSamples::median(floorPeaks);
    state.counters["peak_MiB"] = peak;
    state.counters["floor_peak_MiB"] = floorPeak;
    if (!start.noteBytes && !start.mapped)
        FigureTable::shared().set(std::string("peak memory, ") + family.name + ", empty store",
                                  {.program = peak,
                                   .floor = floorPeak,
                                   .unit = "MiB",
                                   .comparison = peak - floorPeak,
                                   .target = memoryMarginMiB,
                                   .margin = true});
}
}  // namespace

void registerStartBenchmarks() {
    for (const StartCase& startCase : startCases)
        for (const DeviceFamily& family : deviceFamilies)
            benchmark::RegisterBenchmark((std::string("start/") + family.name + startCase.name).c_str(),
                                         [&family, &startCase](benchmark::State& state) {
                                             start(state, family, startCase);
                                         })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(startCase.iterations);
}
