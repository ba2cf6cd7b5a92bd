#pragma once
#include <string>

// One line on standard error for what the program refuses, sets aside or fails to write:
// "quorvane: <file>: <what happened>". Callers pass paths and causes only, never a user's texts;
// the screens stay silent.
class Diagnostics {
public:
    static void report(const std::string& file, const std::string& problem);
};
