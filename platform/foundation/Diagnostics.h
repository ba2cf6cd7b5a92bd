#pragma once
#include <string>

// One line on standard error for what the program refuses, sets aside or fails to write:
// "<program>: <file>: <what happened>", the program's name from the build settings ("quorvane").
// The file is a path, or a phrase that names one ("string table <path>"). Callers pass paths and
// causes only, never a user's texts; the screens stay silent.
class Diagnostics {
public:
    static void report(const std::string& file, const std::string& problem);
};
