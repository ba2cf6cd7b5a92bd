/*
 * Keeps each iteration's program and floor times as a pair and reduces them to medians. add fills
 * the lists during the benchmark loop; report, called after it, sets the counters and the closing
 * table's row.
 */
#include "bench/PairedSamples.h"

#include <algorithm>

#include "bench/FigureTable.h"

PairedSamples::PairedSamples(benchmark::State& state, std::string measure, std::optional<double> targetRatio,
                             std::string counterPrefix)
    : state_(state), measure_(std::move(measure)), targetRatio_(targetRatio), counterPrefix_(std::move(counterPrefix)) {}

void PairedSamples::report() {
    // A benchmark that stopped before its first sample leaves no counters and no row.
    if (seconds_.empty()) return;
    std::vector<double> ratios;
    // Each time is divided by its own floor before the median is taken: 2, 4 and 9 over 1, 4 and 3
    // give 2, 1 and 3, so 2, where the medians' ratio would be 1.33. A zero floor counts as ratio
    // 0.
    for (std::size_t i = 0; i < seconds_.size(); ++i)
        ratios.push_back(floorSeconds_[i] > 0 ? seconds_[i] / floorSeconds_[i] : 0);
    const double ms = median(seconds_) * 1e3;
    const double floorMs = median(floorSeconds_) * 1e3;
    const double ratio = median(ratios);
    state_.counters[counterPrefix_ + "median_ms"] = ms;
    state_.counters[counterPrefix_ + "floor_ms"] = floorMs;
    state_.counters[counterPrefix_ + "ratio"] = ratio;
    FigureTable::Row row{.program = ms, .floor = floorMs, .unit = "ms", .comparison = ratio, .target = targetRatio_};
    if (!bareInputSeconds_.empty()) {
        row.bareInput = median(bareInputSeconds_) * 1e3;
        state_.counters[counterPrefix_ + "bare_input_ms"] = *row.bareInput;
    }
    FigureTable::shared().set(measure_, row);
}

void PairedSamples::add(double seconds, double floorSeconds) {
    seconds_.push_back(seconds);
    floorSeconds_.push_back(floorSeconds);
    state_.SetIterationTime(seconds);
}

// Takes a copy because it sorts; an even count averages the middle two, so 1, 2, 4 and 10 give 3.
double PairedSamples::median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
