#pragma once
#include <sys/stat.h>

#include <chrono>
#include <string>

// An open regular file holding an exclusive flock, for as long as the object lives. The lock is
// waited for until a deadline, never longer. Once it is held, the path must still name the file
// locked (same device and inode): a file deleted or replaced while its lock was awaited is not
// what others will lock, so the lock is taken again on what the path names now.
class LockedFile {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    enum class Outcome { locked, unlockable, missing, failed };

    LockedFile() = default;
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    ~LockedFile();

    // Opens the path with the flags (O_CREAT makes it, mode 0600), without blocking, and locks it.
    // unlockable: the file is open, but its file system refuses flock on it (NFS does for a file
    // opened read-only); missing: no file and no O_CREAT; failed: problem() says why (not a
    // regular file, the lock still held by another at the deadline, an error of the system),
    // without naming the path.
    Outcome lock(const std::string& path, int flags, Deadline deadline);

    int descriptor() const { return fd_; }
    // What fstat said of the locked file.
    const struct stat& status() const { return status_; }
    const std::string& problem() const { return problem_; }

private:
    void release();

    int fd_ = -1;
    struct stat status_ {};
    std::string problem_;
};
