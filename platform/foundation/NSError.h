#pragma once
#include <string>

// A failure reported to a delegate: a domain and a code.
struct NSError {
    std::string domain;
    int code = 0;
};
