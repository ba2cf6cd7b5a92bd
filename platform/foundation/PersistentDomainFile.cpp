#include "platform/foundation/PersistentDomainFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <span>

#include "BuildSettings.h"
#include "platform/foundation/DecodeBudget.h"
#include "platform/foundation/Diagnostics.h"
#include "platform/foundation/FileDescriptor.h"
#include "platform/foundation/LockedFile.h"
#include "platform/foundation/PropertyListSerialization.h"

namespace {
// A copy holding the lock longer than this (stopped, or on a hung disk) makes a save fail rather
// than freeze the window.
constexpr auto lockWait = std::chrono::seconds(3);

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string systemError() { return std::strerror(errno); }

bool makeFolders(const std::string& folder) {
    if (folder.empty() || folder == "/" || folder == ".") return true;
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return true;
        errno = ENOTDIR;
        return false;
    }
    if (!makeFolders(folderOf(folder))) return false;
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

PersistentDomainFile::Identity identityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

// The file a path names once symlinks in its last part are followed, also when the last link
// leads nowhere yet: that is where a write goes, so that the links stay.
std::string finalTarget(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        char link[PATH_MAX];
        ssize_t size = readlink(path.c_str(), link, sizeof link);
        if (size <= 0 || static_cast<std::size_t>(size) == sizeof link) break;
        std::string target(link, static_cast<std::size_t>(size));
        path = target[0] == '/' ? target : folderOf(path) + "/" + target;
    }
    return path;
}

using Pieces = std::vector<std::span<const std::uint8_t>>;

// Writes the pieces in order, as many at a time as the system takes.
bool writeAll(int fd, Pieces pieces) {
    constexpr std::size_t batch = 64;
    std::size_t next = 0;
    while (next < pieces.size()) {
        iovec vectors[batch];
        std::size_t count = 0;
        for (std::size_t i = next; i < pieces.size() && count < batch; ++i)
            vectors[count++] = {const_cast<std::uint8_t*>(pieces[i].data()), pieces[i].size()};
        ssize_t written = writev(fd, vectors, static_cast<int>(count));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // What was written: whole pieces, then the front of the next.
        auto left = static_cast<std::size_t>(written);
        for (; next < pieces.size() && left >= pieces[next].size(); ++next) left -= pieces[next].size();
        if (left > 0) pieces[next] = pieces[next].subspan(left);
    }
    return true;
}

bool syncFolder(const std::string& folder) {
    FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && fsync(fd.get()) == 0;
}

// Keeps the file's contents under "<file>.damaged-<UTC time>" (with "-2", "-3"... when that name
// is taken) by `keep`, which fails with EEXIST on a taken name, so no earlier copy is replaced.
// The name used, or nullopt with errno set.
template <class Keep>
std::optional<std::string> keepAside(const std::string& target, Keep keep) {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::string base = target + ".damaged-" + stamp;
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (keep(name)) return name;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// A hard link never replaces an existing name.
std::optional<std::string> moveAside(const std::string& target) {
    auto name = keepAside(target, [&target](const std::string& aside) { return link(target.c_str(), aside.c_str()) == 0; });
    if (name && unlink(target.c_str()) != 0) return std::nullopt;
    return name;
}

std::optional<std::string> copyAside(const std::string& target, const PlistValue::Data& bytes) {
    auto name = keepAside(target, [&bytes](const std::string& aside) {
        FileDescriptor fd(open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!fd.valid()) return false;
        if (writeAll(fd.get(), {bytes}) && fsync(fd.get()) == 0) return true;
        int error = errno;
        unlink(aside.c_str());
        errno = error;
        return false;
    });
    if (name) syncFolder(folderOf(target));
    return name;
}

// Removes "<file>.tmp-<pid>-*" files whose writer is gone: a crash between creating and renaming
// leaves one. Called with the lock held, so no live writer's file is taken for one.
void removeStaleTemporaries(const std::string& target) {
    std::string prefix = nameOf(target) + ".tmp-";
    DIR* folder = opendir(folderOf(target).c_str());
    if (!folder) return;
    while (const dirent* entry = readdir(folder)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
        long pid = std::strtol(entry->d_name + prefix.size(), nullptr, 10);
        if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) unlinkat(dirfd(folder), entry->d_name, 0);
    }
    closedir(folder);
}

struct Temporary {
    std::string path;
    PersistentDomainFile::Identity identity;
    FileDescriptor file;
};

// Writes the bytes to a new "<file>.tmp-<pid>-XXXXXX" beside the file and syncs it; it stays open.
std::optional<Temporary> writeTemporary(const std::string& target, const Pieces& data, std::string& problem) {
    std::string path = target + ".tmp-" + std::to_string(getpid()) + "-XXXXXX";
    FileDescriptor fd(mkostemp(path.data(), O_CLOEXEC));
    if (!fd.valid()) {
        problem = "cannot create a temporary file in " + folderOf(target) + " (" + systemError() + ")";
        return std::nullopt;
    }
    struct stat info {};
    if (fchmod(fd.get(), 0600) != 0 || !writeAll(fd.get(), data) || fsync(fd.get()) != 0 || fstat(fd.get(), &info) != 0) {
        problem = "cannot write " + path + " (" + systemError() + ")";
        unlink(path.c_str());
        return std::nullopt;
    }
    return Temporary{path, identityOf(info), std::move(fd)};
}

// Replaces the file with one holding the bytes, by way of a temporary file renamed over it.
std::optional<Temporary> replaceFile(const std::string& target, const Pieces& data, std::string& problem) {
    auto temporary = writeTemporary(target, data, problem);
    if (!temporary) return std::nullopt;
    if (rename(temporary->path.c_str(), target.c_str()) != 0) {
        problem = "cannot replace " + target + " (" + systemError() + ")";
        unlink(temporary->path.c_str());
        return std::nullopt;
    }
    return temporary;
}

// Swaps each change's value with the domain's value of its key, and removes the keys left null
// from the domain: the changes are applied (a null value removes its key) and hold what they
// replaced. Done again, it puts both back.
void swapChanges(PlistValue::Dictionary& domain, PlistValue::Dictionary& changes) {
    for (auto& [key, value] : changes) {
        auto entry = domain.try_emplace(key).first;
        std::swap(entry->second, value);
        if (entry->second.isNull()) domain.erase(entry);
    }
}

// Whether a change replaces a value its reader could not decode, still stored as it was seen.
bool replacesUndecodable(const PlistValue::Dictionary& stored, const PlistValue::Dictionary& changes,
                         const PlistValue::Dictionary& undecodable) {
    for (const auto& [key, value] : undecodable) {
        auto found = stored.find(key);
        if (changes.count(key) && found != stored.end() && found->second == value) return true;
    }
    return false;
}

const std::string overSizeLimit = "more than " + std::to_string(DecodeBudget::maximumFileSize) + " bytes";
const std::string storeLimits = std::to_string(DecodeBudget::maximumFileSize) + " bytes on disk, " +
                                std::to_string(DecodeBudget::defaultSize) + " decoded";
}  // namespace

struct PersistentDomainFile::Contents {
    enum class Outcome { missing, read, damaged, unreadable } outcome = Outcome::missing;
    PlistValue::Data bytes;
    PlistValue::Dictionary domain;
    Identity identity{};
    // The file read, kept open, when it was read without a lock.
    FileDescriptor file;
    std::string problem;

    // Reads the open file: a regular file of at most the size limit that holds a dictionary.
    static Contents of(int fd, const struct stat& info) {
        Contents contents;
        contents.identity = identityOf(info);
        if (!S_ISREG(info.st_mode)) return contents.with(Outcome::unreadable, "is not a regular file");
        if (static_cast<std::uint64_t>(info.st_size) > DecodeBudget::maximumFileSize)
            return contents.with(Outcome::damaged, overSizeLimit);
        contents.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t done = 0;
        while (done < contents.bytes.size()) {
            ssize_t count = read(fd, contents.bytes.data() + done, contents.bytes.size() - done);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) return contents.with(Outcome::unreadable, "cannot be read (" + systemError() + ")");
            if (count == 0) break;
            done += static_cast<std::size_t>(count);
            // Grown since fstat: read on, up to the limit.
            if (done == contents.bytes.size() && done <= DecodeBudget::maximumFileSize)
                contents.bytes.resize(std::min(done * 2, DecodeBudget::maximumFileSize + 1));
        }
        if (done > DecodeBudget::maximumFileSize) return contents.with(Outcome::damaged, overSizeLimit);
        contents.bytes.resize(done);
        auto domain = domainFromData(contents.bytes);
        if (!domain) return contents.with(Outcome::damaged, "no dictionary property list within " + storeLimits);
        contents.domain = std::move(*domain);
        contents.outcome = Outcome::read;
        return contents;
    }

    // Reads the file at the path without locking it.
    static Contents at(const std::string& path) {
        FileDescriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat info {};
        if (!fd.valid() || fstat(fd.get(), &info) != 0) {
            Contents contents;
            if (errno == ENOENT) return contents;
            return contents.with(Outcome::unreadable, "cannot be opened (" + systemError() + ")");
        }
        Contents contents = of(fd.get(), info);
        if (contents.outcome == Outcome::read) contents.file = std::move(fd);
        return contents;
    }

    Contents with(Outcome failure, std::string why) {
        outcome = failure;
        problem = std::move(why);
        bytes.clear();
        return std::move(*this);
    }
};

// The lock file and the file locked, and what the file held; a damaged file already set aside.
struct PersistentDomainFile::LockedContents {
    LockedFile lockFile;
    LockedFile file;
    // Not read: the file is the one of the identity readLocked was given.
    bool unchanged = false;
    Contents contents;
    std::string problem;
};

PersistentDomainFile::PersistentDomainFile(std::string path) : path_(std::move(path)) {
    if (path_.empty())
        Diagnostics::report(reportedName(), "nothing is stored: there is no home folder (HOME is not set and the "
                                            "user has no passwd entry)");
}

std::string PersistentDomainFile::defaultPath() {
    std::string folder;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') {
            const passwd* user = getpwuid(getuid());
            home = user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : nullptr;
        }
        if (!home) return {};
        folder = std::string(home) + "/.config";
    }
    return folder + "/" + BuildSettings::bundleIdentifier + ".plist";
}

const PlistValue::Dictionary& PersistentDomainFile::domain() {
    if (path_.empty()) return *domain_.asDictionary();
    struct stat info {};
    // A path that cannot even be looked at (a symlink loop, a folder without access) is read
    // again, so that it is reported as unreadable.
    bool changed = stat(path_.c_str(), &info) == 0 ? identityOf(info) != identity_ : errno != ENOENT || identity_;
    if (changed) refresh();
    return *domain_.asDictionary();
}

void PersistentDomainFile::refresh() {
    Contents contents = Contents::at(path_);
    if (contents.outcome == Contents::Outcome::damaged) {
        // Setting it aside needs the locks. While another copy holds them, the damaged file is
        // left for later and not read again until it changes.
        LockedContents locked;
        if (!readLocked(locked, std::chrono::steady_clock::now() + lockWait, std::nullopt)) {
            reportOnce("damaged (" + contents.problem + "), not set aside: " + locked.problem);
            identity_ = contents.identity;
            source_.reset();
            return;
        }
        contents = std::move(locked.contents);
    }
    switch (contents.outcome) {
        case Contents::Outcome::missing:
        case Contents::Outcome::read:
            take(std::move(contents));
            break;
        case Contents::Outcome::damaged:
        case Contents::Outcome::unreadable:
            reportOnce(contents.problem + "; its values are not used, and it is not replaced until it can be read");
            break;
    }
}

void PersistentDomainFile::take(Contents contents) {
    const bool read = contents.outcome == Contents::Outcome::read;
    domain_ = std::move(contents.domain);
    identity_ = read ? std::optional<Identity>(contents.identity) : std::nullopt;
    source_ = std::move(contents.file);
    reportedProblem_.clear();
}

bool PersistentDomainFile::readLocked(LockedContents& locked, std::chrono::steady_clock::time_point deadline,
                                      const std::optional<Identity>& known) {
    auto fail = [&locked](std::string problem) {
        locked.problem = std::move(problem);
        return false;
    };
    const std::string lockPath = path_ + ".lock";
    if (locked.lockFile.lock(lockPath, O_RDWR | O_CREAT, deadline) != LockedFile::Outcome::locked)
        return fail("the lock file " + lockPath + " " + locked.lockFile.problem());
    switch (locked.file.lock(path_, O_RDONLY, deadline)) {
        case LockedFile::Outcome::missing:
            locked.contents = Contents();
            return true;
        case LockedFile::Outcome::failed:
            return fail(locked.file.problem());
        case LockedFile::Outcome::locked:
        case LockedFile::Outcome::unlockable:
            break;
    }
    if (known && identityOf(locked.file.status()) == *known) {
        locked.unchanged = true;
        return true;
    }
    locked.contents = Contents::of(locked.file.descriptor(), locked.file.status());
    if (locked.contents.outcome == Contents::Outcome::unreadable) return fail(locked.contents.problem);
    if (locked.contents.outcome == Contents::Outcome::damaged) {
        auto aside = moveAside(finalTarget(path_));
        if (!aside) return fail("damaged (" + locked.contents.problem + ") and cannot be set aside (" + systemError() + ")");
        Diagnostics::report(path_, "damaged (" + locked.contents.problem + "); set aside as " + *aside);
        locked.contents = Contents();
    }
    return true;
}

PersistentDomainFile::Update PersistentDomainFile::update(PlistValue::Dictionary& changes) {
    auto fail = [this](const std::string& problem) {
        Diagnostics::report(reportedName(), "not saved: " + problem);
        return Update::failed;
    };
    if (path_.empty()) return fail("there is no home folder to keep it in");
    if (!makeFolders(folderOf(path_))) return fail("the folder " + folderOf(path_) + " cannot be made (" + systemError() + ")");
    // The file this store holds needs no reading again, unless a value in it that did not decode
    // is replaced: then its bytes are copied aside first.
    const bool mayBeKnown = source_.valid() && !replacesUndecodable(*domain_.asDictionary(), changes, undecodable_);
    LockedContents locked;
    if (!readLocked(locked, std::chrono::steady_clock::now() + lockWait, mayBeKnown ? identity_ : std::nullopt))
        return fail(locked.problem);

    const std::string target = finalTarget(path_);
    if (!locked.unchanged) {
        if (replacesUndecodable(locked.contents.domain, changes, undecodable_)) {
            auto copy = copyAside(target, locked.contents.bytes);
            if (!copy) return fail("a stored value that did not decode cannot be kept in a copy (" + systemError() + ")");
            Diagnostics::report(path_, "a stored value did not decode; the file is kept as " + *copy + " before it is replaced");
            for (auto& [key, value] : undecodable_) keptInCopy_[key] = std::move(value);
            undecodable_.clear();
        }
        locked.contents.bytes = PlistValue::Data();
        // What the file holds now is the newest domain, whether or not the changes get written.
        take(std::move(locked.contents));
    }

    PlistValue::Dictionary& domain = *domain_.asDictionary();
    swapChanges(domain, changes);
    // Written straight from the domain's long values, not from a copy.
    auto data = PropertyListSerialization::piecesWithPropertyList(domain_);
    if (data.size == 0 || data.size > DecodeBudget::maximumFileSize) {
        swapChanges(domain, changes);
        Diagnostics::report(path_, "not saved: the file would pass what the store reads back (" + storeLimits + ")");
        return Update::tooLarge;
    }
    // What a crashed writer left is swept once a run, not on every save.
    if (!sweptTemporaries_) {
        removeStaleTemporaries(target);
        sweptTemporaries_ = true;
    }
    std::string problem;
    auto written = replaceFile(target, data.spans, problem);
    if (!written) {
        swapChanges(domain, changes);
        return fail(problem);
    }
    if (!syncFolder(folderOf(target)))
        Diagnostics::report(path_, "saved, but the folder " + folderOf(target) + " cannot be synced (" + systemError() + ")");
    for (const auto& [key, value] : changes) {
        undecodable_.erase(key);
        keptInCopy_.erase(key);
    }
    identity_ = written->identity;
    source_ = std::move(written->file);
    reportedProblem_.clear();
    return Update::written;
}

void PersistentDomainFile::keepCopyBeforeReplacing(const std::string& key) {
    const auto& stored = domain();
    auto found = stored.find(key);
    if (found == stored.end()) return;
    auto kept = keptInCopy_.find(key);
    if (kept == keptInCopy_.end() || kept->second != found->second) undecodable_[key] = found->second;
}

std::optional<PlistValue::Dictionary> PersistentDomainFile::domainFromData(const PlistValue::Data& data) {
    PlistValue value = PropertyListSerialization::propertyListWithData(data);
    if (const auto* dictionary = value.asDictionary()) return *dictionary;
    return std::nullopt;
}

void PersistentDomainFile::reportOnce(const std::string& problem) {
    if (problem == reportedProblem_) return;
    reportedProblem_ = problem;
    Diagnostics::report(path_, problem);
}

std::string PersistentDomainFile::reportedName() const {
    return path_.empty() ? std::string(BuildSettings::bundleIdentifier) + ".plist" : path_;
}
