/*
 * Collects the benchmarks' rows in one shared table and prints them together. Rows keep the order
 * in which their measures were first set, and an empty table prints nothing.
 */
#include "bench/FigureTable.h"

#include <algorithm>
#include <cstdio>

FigureTable& FigureTable::shared() {
    static FigureTable table;
    return table;
}

void FigureTable::set(const std::string& measure, Row row) {
    // A measure set again has its row replaced in place, so its position in the table stays.
    auto found = std::find_if(rows_.begin(), rows_.end(), [&](const auto& entry) { return entry.first == measure; });
    if (found != rows_.end())
        found->second = std::move(row);
    else
        rows_.emplace_back(measure, std::move(row));
}

void FigureTable::print(std::ostream& out) const {
    if (rows_.empty()) return;
    // The measures' column is as wide as the longest of them.
    int width = 48;
    for (const auto& entry : rows_) width = std::max(width, static_cast<int>(entry.first.size()));
    char line[256];
    // The 14-wide headings for program and floor cover a 10-wide number, a space and a 3-wide unit
    // in the rows.
    std::snprintf(line, sizeof line, "%-*s %14s %14s %10s %10s  %-3s %14s\n", width, "measure", "program", "floor",
                  "vs floor", "target", "met", "bare input");
    out << "\n" << line;
    for (const auto& [measure, row] : rows_) {
        auto show = [&row](char (&text)[32], double value) {
            if (row.margin)
                std::snprintf(text, sizeof text, "%+.1f %s", value, row.unit.c_str());
            else
                std::snprintf(text, sizeof text, "%.2f", value);
        };
        char comparison[32];
        char target[32] = "-";
        show(comparison, row.comparison);
        if (row.target) show(target, *row.target);
        // The unrounded figures are compared and a tie counts as met: 1.304 against 1.3 prints as
        // 1.30 beside 1.30 and still gives "no".
        const char* met = !row.target ? "-" : row.comparison <= *row.target ? "yes" : "no";
        char bareInput[32] = "-";
        if (row.bareInput) std::snprintf(bareInput, sizeof bareInput, "%.2f %s", *row.bareInput, row.unit.c_str());
        std::snprintf(line, sizeof line, "%-*s %10.2f %-3s %10.2f %-3s %10s %10s  %-3s %14s\n", width, measure.c_str(),
                      row.program, row.unit.c_str(), row.floor, row.unit.c_str(), comparison, target, met, bareInput);
        out << line;
    }
}
