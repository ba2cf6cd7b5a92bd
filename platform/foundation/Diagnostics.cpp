#include "platform/foundation/Diagnostics.h"

#include <cstdio>

#include "BuildSettings.h"

void Diagnostics::report(const std::string& file, const std::string& problem) {
    // One write per line, so that lines of running copies sharing a terminal do not interleave.
    std::string line = std::string(BuildSettings::programName) + ": " + file + ": " + problem + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}
