#pragma once
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

// The figures of one benchmark that times the program's path and its floor in turn: each
// iteration gives one pair. The program's time is the iteration's time; the medians of both and
// the median of the pairs' ratios go out as counters and as a row of the closing table.
class PairedSamples {
public:
    // The row is named by the measure; the ratio is held against the target, where there is one.
    // The counters' names begin with the prefix, so that two floors of one benchmark keep theirs.
    PairedSamples(benchmark::State& state, std::string measure, std::optional<double> targetRatio,
                  std::string counterPrefix = {});
    void add(double seconds, double floorSeconds);
    // The time a bare widget takes for the input's part of the program's path, this iteration.
    void addBareInput(double seconds) { bareInputSeconds_.push_back(seconds); }
    // Sets the counters and the table's row; once the benchmark's loop is done.
    void report();

    static double median(std::vector<double> values);

private:
    benchmark::State& state_;
    std::string measure_;
    std::optional<double> targetRatio_;
    std::string counterPrefix_;
    std::vector<double> seconds_;
    std::vector<double> floorSeconds_;
    std::vector<double> bareInputSeconds_;
};
