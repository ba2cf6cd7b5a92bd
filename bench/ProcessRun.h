#pragma once
#include <string>
#include <utility>
#include <vector>

// One whole run of a child process, timed from just before it is started until it is reaped, with
// its peak resident memory as the kernel counted it. Its output goes to /dev/null.
struct ProcessRun {
    double seconds = 0;
    double peakMiB = 0;
    // The exit status, or -1 when it did not start or did not exit normally.
    int status = -1;

    // Runs the program with the arguments, in this process's environment with the given
    // variables set on top.
    static ProcessRun of(const std::vector<std::string>& command,
                         const std::vector<std::pair<std::string, std::string>>& environment);
};
