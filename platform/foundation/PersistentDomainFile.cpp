#include "platform/foundation/PersistentDomainFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "BuildSettings.h"
#include "platform/foundation/PropertyListSerialization.h"

namespace {
// A defaults file of this application is a few kilobytes; anything far larger is not one.
constexpr std::size_t maximumFileSize = 16 * 1024 * 1024;

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool makeFolders(const std::string& folder) {
    if (folder.empty() || folder == "/" || folder == ".") return true;
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    if (!makeFolders(folderOf(folder))) return false;
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// Holds the exclusive lock on "<file>.lock" for its lifetime.
class ExclusiveLock {
public:
    explicit ExclusiveLock(const std::string& filePath)
        : fd_(open((filePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (!fd_.valid()) return;
        int result;
        do result = flock(fd_.get(), LOCK_EX);
        while (result != 0 && errno == EINTR);
        locked_ = result == 0;
    }
    bool locked() const { return locked_; }

private:
    FileDescriptor fd_;
    bool locked_ = false;
};

enum class ReadOutcome { missing, read, unreadable };

ReadOutcome readFile(const std::string& path, PlistValue::Data& data) {
    FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return errno == ENOENT ? ReadOutcome::missing : ReadOutcome::unreadable;
    std::uint8_t buffer[65536];
    while (true) {
        ssize_t count = read(fd.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return ReadOutcome::unreadable;
        if (count == 0) return ReadOutcome::read;
        data.insert(data.end(), buffer, buffer + count);
        if (data.size() > maximumFileSize) return ReadOutcome::unreadable;
    }
}

// Keeps a damaged file as "<file>.damaged-<UTC time>" (with "-2", "-3"... when that name is
// taken). A hard link never replaces an existing name, so no earlier damaged copy is lost.
bool moveAside(const std::string& path) {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::string base = path + ".damaged-" + stamp;
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (link(path.c_str(), target.c_str()) == 0) return unlink(path.c_str()) == 0;
        if (errno != EEXIST) return false;
    }
    return false;
}

// The domain on disk, with the lock held. nullopt when the file is damaged and could not be
// moved aside: then it must not be replaced either.
std::optional<PlistValue::Dictionary> readLocked(const std::string& path) {
    PlistValue::Data data;
    ReadOutcome outcome = readFile(path, data);
    if (outcome == ReadOutcome::missing) return PlistValue::Dictionary{};
    if (outcome == ReadOutcome::read) {
        if (auto domain = PersistentDomainFile::domainFromData(data)) return domain;
    }
    if (!moveAside(path)) return std::nullopt;
    return PlistValue::Dictionary{};
}

bool writeAll(int fd, const PlistValue::Data& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t count = write(fd, data.data() + done, data.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool syncFolder(const std::string& folder) {
    FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && fsync(fd.get()) == 0;
}

// Writes the bytes to "<file>.tmp", syncs it and renames it over the file. Only the holder of
// the lock writes, so the fixed temporary name is never shared; one left by a crash is replaced.
bool replaceFile(const std::string& path, const PlistValue::Data& data) {
    std::string temporary = path + ".tmp";
    unlink(temporary.c_str());
    bool written;
    {
        FileDescriptor fd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        written = fd.valid() && fchmod(fd.get(), 0600) == 0 && writeAll(fd.get(), data) &&
                  fsync(fd.get()) == 0;
    }
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return syncFolder(folderOf(path));
}
}  // namespace

PersistentDomainFile::PersistentDomainFile(std::string path) : path_(std::move(path)) {}

std::string PersistentDomainFile::defaultPath() {
    std::string folder;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') {
            const passwd* user = getpwuid(getuid());
            home = user ? user->pw_dir : "/tmp";
        }
        folder = std::string(home) + "/.config";
    }
    return folder + "/" + BuildSettings::bundleIdentifier + ".plist";
}

PlistValue::Dictionary PersistentDomainFile::load() const {
    struct stat info {};
    if (stat(folderOf(path_).c_str(), &info) != 0) return {};
    ExclusiveLock lock(path_);
    if (!lock.locked()) {
        // Without the lock a damaged file is not moved aside; a good file reads the same.
        PlistValue::Data data;
        if (readFile(path_, data) != ReadOutcome::read) return {};
        return domainFromData(data).value_or(PlistValue::Dictionary{});
    }
    return readLocked(path_).value_or(PlistValue::Dictionary{});
}

std::optional<PlistValue::Dictionary> PersistentDomainFile::update(
    const PlistValue::Dictionary& changes) const {
    if (!makeFolders(folderOf(path_))) return std::nullopt;
    ExclusiveLock lock(path_);
    if (!lock.locked()) return std::nullopt;
    auto domain = readLocked(path_);
    if (!domain) return std::nullopt;
    if (changes.empty()) return domain;
    for (const auto& [key, value] : changes) {
        if (value.isNull())
            domain->erase(key);
        else
            (*domain)[key] = value;
    }
    auto data = PropertyListSerialization::dataWithPropertyList(PlistValue(*domain));
    if (data.empty() || !replaceFile(path_, data)) return std::nullopt;
    return domain;
}

std::optional<PlistValue::Dictionary> PersistentDomainFile::domainFromData(
    const PlistValue::Data& data) {
    PlistValue value = PropertyListSerialization::propertyListWithData(data);
    if (const auto* dictionary = value.asDictionary()) return *dictionary;
    return std::nullopt;
}
