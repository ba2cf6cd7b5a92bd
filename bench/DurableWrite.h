#pragma once
#include <string>

// The floor of a save: the bytes written to a temporary file beside the target, synced, renamed
// over it, and the folder synced, which is the least an atomic and durable write does.
struct DurableWrite {
    static bool write(const std::string& path, const std::string& bytes);
};
