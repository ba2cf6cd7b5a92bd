#include "bench/FigureTable.h"

#include <algorithm>
#include <cstdio>

FigureTable& FigureTable::shared() {
    static FigureTable table;
    return table;
}

void FigureTable::set(const std::string& measure, Row row) {
    auto found = std::find_if(rows_.begin(), rows_.end(), [&](const auto& entry) { return entry.first == measure; });
    if (found != rows_.end())
        found->second = std::move(row);
    else
        rows_.emplace_back(measure, std::move(row));
}

void FigureTable::print(std::ostream& out) const {
    char line[256];
    std::snprintf(line, sizeof line, "%-44s %14s %14s %10s %10s  %s\n", "measure", "program", "floor", "vs floor", "target",
                  "met");
    out << "\n" << line;
    for (const auto& [measure, row] : rows_) {
        char comparison[32];
        char target[32];
        if (row.margin) {
            std::snprintf(comparison, sizeof comparison, "%+.1f %s", row.comparison, row.unit.c_str());
            std::snprintf(target, sizeof target, "%+.1f %s", row.target, row.unit.c_str());
        } else {
            std::snprintf(comparison, sizeof comparison, "%.2f", row.comparison);
            std::snprintf(target, sizeof target, "%.2f", row.target);
        }
        std::snprintf(line, sizeof line, "%-44s %10.2f %-3s %10.2f %-3s %10s %10s  %s\n", measure.c_str(), row.program,
                      row.unit.c_str(), row.floor, row.unit.c_str(), comparison, target, row.met() ? "yes" : "no");
        out << line;
    }
}
