#include "platform/foundation/Diagnostics.h"

#include <cstdio>

void Diagnostics::report(const std::string& file, const std::string& problem) {
    // One write per line, so that lines of running copies sharing a terminal do not interleave.
    std::string line = "quorvane: " + file + ": " + problem + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}
