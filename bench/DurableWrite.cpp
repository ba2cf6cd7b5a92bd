/*
 * Writes the bytes to a temporary file, syncs and renames it, then syncs the folder; a failed step
 * returns false, and the next call truncates a temporary left behind.
 */
#include "bench/DurableWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

bool DurableWrite::write(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One write may take fewer bytes than asked, so the loop goes on from done.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    bool ok = done == bytes.size() && fsync(fd) == 0;
    // close stands first in the condition so that it runs even when the sync failed.
    ok = close(fd) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) return false;
    int folder = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    ok = fsync(folder) == 0;
    return close(folder) == 0 && ok;
}
