#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "bench/Benchmarks.h"
#include "bench/FigureTable.h"
#include "platform/qt/QtBackend.h"

// The benchmarks beside their floors. The in-process ones draw with the Qt backend, headless
// unless QT_QPA_PLATFORM says otherwise; the started processes inherit the same platform.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Backend::install(std::make_unique<QtBackend>(argc, argv));
    registerStartBenchmarks();
    registerTypingBenchmarks();
    registerConversionBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    FigureTable::shared().print(std::cout);
    benchmark::Shutdown();
    Backend::install(nullptr);
    return 0;
}
