#include <filesystem>
#include <fstream>

#include "bench/Benchmarks.h"
#include "bench/DeviceFamily.h"
#include "bench/FigureTable.h"
#include "bench/NoteText.h"
#include "bench/PairedSamples.h"
#include "bench/ProcessRun.h"
#include "bench/ScratchFolder.h"
#include "model/FormInformationManager.h"

// Start-up as whole processes, the program and its floor started in turn: the program to its first
// drawn frame against a bare window with a label, and with a large stored note against a bare
// window that shows the same text in the same kind of input. With the empty store, the peak memory
// of both goes in the table too.
namespace {
constexpr double firstFrameTarget = 1.2;
constexpr double largeStoreTarget = 2.0;
constexpr double memoryMarginMiB = 10;
constexpr std::size_t largeNoteBytes = 10 << 20;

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

void start(benchmark::State& state, const DeviceFamily& family, std::size_t noteBytes) {
    ScratchFolder folder;
    std::string noteFile;
    std::string measure = std::string("start to first frame, ") + family.name;
    if (noteBytes) {
        std::string note = noteText(noteBytes);
        if (!storeNote(folder, note)) {
            state.SkipWithError("the store did not take the note");
            return;
        }
        noteFile = folder.path() + "/note.txt";
        std::ofstream(noteFile, std::ios::binary) << note;
        measure += ", " + sizeName(noteBytes) + " note stored";
    }
    const std::vector<std::pair<std::string, std::string>> environment{{"XDG_CONFIG_HOME", folder.path()}};
    PairedSamples samples(state, measure, noteBytes ? largeStoreTarget : firstFrameTarget);
    std::vector<double> peaks;
    std::vector<double> floorPeaks;
    for (auto _ : state) {
        ProcessRun program = ProcessRun::of(programCommand(family), environment);
        ProcessRun bare = ProcessRun::of(bareCommand(family, noteFile), environment);
        if (program.status != 0 || bare.status != 0) {
            state.SkipWithError("a started process did not exit cleanly at its first frame");
            return;
        }
        samples.add(program.seconds, bare.seconds);
        peaks.push_back(program.peakMiB);
        floorPeaks.push_back(bare.peakMiB);
    }
    samples.report();
    const double peak = PairedSamples::median(peaks);
    const double floorPeak = PairedSamples::median(floorPeaks);
    state.counters["peak_MiB"] = peak;
    state.counters["floor_peak_MiB"] = floorPeak;
    if (!noteBytes)
        FigureTable::shared().set(std::string("peak memory, ") + family.name + ", empty store",
                                  {peak, floorPeak, "MiB", peak - floorPeak, memoryMarginMiB, true});
}
}  // namespace

void registerStartBenchmarks() {
    for (const DeviceFamily& family : deviceFamilies)
        benchmark::RegisterBenchmark((std::string("start/") + family.name).c_str(),
                                     [&family](benchmark::State& state) { start(state, family, 0); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    for (const DeviceFamily& family : deviceFamilies)
        benchmark::RegisterBenchmark((std::string("start/") + family.name + "/10MB_note").c_str(),
                                     [&family](benchmark::State& state) { start(state, family, largeNoteBytes); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
}
