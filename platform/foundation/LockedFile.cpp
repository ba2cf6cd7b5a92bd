/*
 * Opens a file and holds an exclusive flock on it until the object is destroyed or lock is called
 * again. Each round opens the path, checks the file type, polls for the lock and then compares the
 * path with the open file; a mismatch starts a new round. One deadline covers all rounds.
 */
#include "platform/foundation/LockedFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

LockedFile::~LockedFile() { release(); }

void LockedFile::release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

LockedFile::Outcome LockedFile::lock(const std::string& path, int flags, Deadline deadline) {
    release();
    while (true) {
        // Without O_NONBLOCK, opening a FIFO could wait for its other end before the type check is
        // reached.
        fd_ = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd_ < 0) {
            if (errno == ENOENT && !(flags & O_CREAT)) return Outcome::missing;
            problem_ = std::string("cannot be opened (") + std::strerror(errno) + ")";
            return Outcome::failed;
        }
        if (fstat(fd_, &status_) != 0 || !S_ISREG(status_.st_mode)) {
            problem_ = "is not a regular file";
            release();
            return Outcome::failed;
        }
        // Polled, so that a lock held by a stopped process costs no more than the wait allowed.
        auto pause = std::chrono::milliseconds(1);
        while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EBADF || errno == ENOLCK || errno == EOPNOTSUPP) {
                problem_ = std::string("cannot be locked (") + std::strerror(errno) + ")";
                // The descriptor stays open here, unlike after a failure, so the caller can still
                // use the file without a lock.
                return Outcome::unlockable;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                problem_ = std::string("cannot be locked (") + std::strerror(errno) + ")";
                release();
                return Outcome::failed;
            }
            // Checked after an attempt, so even a deadline already past allows one try.
            if (std::chrono::steady_clock::now() >= deadline) {
                problem_ = "stayed locked by another process";
                release();
                return Outcome::failed;
            }
            std::this_thread::sleep_for(pause);
            // Pauses run 1, 2, 4, 8, 16, then 20 ms.
            pause = std::min(pause * 2, std::chrono::milliseconds(20));
        }
        struct stat named {};
        if (stat(path.c_str(), &named) == 0 && named.st_dev == status_.st_dev && named.st_ino == status_.st_ino)
            return Outcome::locked;
        release();
        if (std::chrono::steady_clock::now() >= deadline) {
            problem_ = "kept being replaced while its lock was awaited";
            return Outcome::failed;
        }
    }
}
