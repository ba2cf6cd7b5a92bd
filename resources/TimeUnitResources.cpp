// A tool of the build: writes the bundle's resources that follow the time-unit table
// (model/TimeUnits.h) from their templates in this folder.
//
//   quorvane_time_unit_resources rate-screens <template> <folder> [<suffix>]
//       one layout a time unit, <folder>/<rateScreen><suffix>.layout, with @UNIT_NAME@,
//       @UNIT_LONG_NAME@ and @UNIT_LABEL@ replaced by the unit's name, long name and label
//   quorvane_time_unit_resources fill <template> <file>
//       the template with @TIME_UNIT_LABELS@ replaced by the labels joined by "|", as a
//       segmented control lists its segments
//
// A placeholder the mode does not know is an error, so is a file it cannot read or write. A file
// whose text is already the same is left untouched.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/TimeUnits.h"

namespace {
namespace fs = std::filesystem;
using Placeholders = std::vector<std::pair<std::string, std::string>>;

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text with every placeholder replaced, or nullopt (after saying why) when one is unknown.
std::optional<std::string> filled(const std::string& text, const Placeholders& placeholders, const fs::path& from) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find('@', at);
        if (open == std::string::npos) break;
        const std::size_t close = text.find('@', open + 1);
        const std::string name = text.substr(open, close == std::string::npos ? std::string::npos : close + 1 - open);
        auto known = std::find_if(placeholders.begin(), placeholders.end(),
                                  [&](const auto& placeholder) { return placeholder.first == name; });
        if (known == placeholders.end()) {
            std::cerr << from.string() << ": unknown placeholder " << name << "\n";
            return std::nullopt;
        }
        out.append(text, at, open - at).append(known->second);
        at = close + 1;
    }
    return out.append(text, at);
}

bool writeIfChanged(const fs::path& path, const std::string& text) {
    if (readFile(path) == text) return true;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) std::cerr << path.string() << ": cannot be written\n";
    return static_cast<bool>(out);
}

bool fill(const fs::path& templatePath, const std::string& text, const Placeholders& placeholders,
          const fs::path& output) {
    std::optional<std::string> result = filled(text, placeholders, templatePath);
    return result && writeIfChanged(output, *result);
}

std::string labelList() {
    std::string labels;
    for (const TimeUnit& unit : timeUnits) {
        if (!labels.empty()) labels += '|';
        labels += unit.label;
    }
    return labels;
}
}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool rateScreens = !args.empty() && args[0] == "rate-screens" && (args.size() == 3 || args.size() == 4);
    const bool single = !args.empty() && args[0] == "fill" && args.size() == 3;
    if (!rateScreens && !single) {
        std::cerr << "usage: quorvane_time_unit_resources rate-screens <template> <folder> [<suffix>]\n"
                     "       quorvane_time_unit_resources fill <template> <file>\n";
        return 2;
    }
    const fs::path templatePath = args[1];
    const std::optional<std::string> text = readFile(templatePath);
    if (!text) {
        std::cerr << templatePath.string() << ": cannot be read\n";
        return 1;
    }

    if (single) return fill(templatePath, *text, {{"@TIME_UNIT_LABELS@", labelList()}}, args[2]) ? 0 : 1;

    const std::string suffix = args.size() == 4 ? args[3] : "";
    for (const TimeUnit& unit : timeUnits) {
        const Placeholders placeholders{{"@UNIT_NAME@", std::string(unit.name)},
                                        {"@UNIT_LONG_NAME@", std::string(unit.longName)},
                                        {"@UNIT_LABEL@", std::string(unit.label)}};
        const fs::path output = fs::path(args[2]) / (std::string(unit.rateScreen) + suffix + ".layout");
        if (!fill(templatePath, *text, placeholders, output)) return 1;
    }
    return 0;
}
