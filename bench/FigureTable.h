#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The closing table of a run: one row per measure, the program's figure beside its floor's and
// how the two compare against the target. A benchmark that Google Benchmark runs more than once
// keeps the row of its last run.
class FigureTable {
public:
    struct Row {
        double program = 0;
        double floor = 0;
        std::string unit;
        // Program over floor, or with a margin target, program minus floor.
        double comparison = 0;
        std::optional<double> target = std::nullopt;
        bool margin = false;
        // What a bare Qt widget of the same kind with the same text takes for the input's part of
        // the program's path, where Qt's own cost of a long text bounds it.
        std::optional<double> bareInput = std::nullopt;
    };

    static FigureTable& shared();

    void set(const std::string& measure, Row row);
    void print(std::ostream& out) const;

private:
    std::vector<std::pair<std::string, Row>> rows_;
};
