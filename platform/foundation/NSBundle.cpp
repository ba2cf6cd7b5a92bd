/*
 * Reads a resource folder: its Info.plist and language list once on construction, its string
 * tables when first asked for. A lookup of a text picks the language from the user's preferences,
 * fetches that language's table through a cache and falls back to the given value or the key.
 * Files pass through one bounded reader that turns a failure into empty bytes, so a damaged bundle
 * costs texts, not the start of the program.
 */
#include "platform/foundation/NSBundle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "BuildSettings.h"
#include "platform/foundation/Diagnostics.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/PropertyListSerialization.h"
#include "platform/foundation/StringsFile.h"

namespace fs = std::filesystem;

namespace {
// The bundle's files are outside input: far larger than any of them is meant to be.
constexpr off_t maxFileBytes = 1 << 20;

// The path goes into the first part of the line and the cause into the second, which gives "bundle
// file <path> is not read: <cause>".
void reportUnreadable(const fs::path& path, const std::string& cause) {
    Diagnostics::report("bundle file " + path.string() + " is not read", cause);
}

// The file's bytes; empty when there is no file. Only a regular file of at most maxFileBytes is
// read, and never waited on; any other is refused with one line on standard error.
std::string readFile(const fs::path& path) {
    // O_NONBLOCK lets a FIFO open at once, so that the type check below can refuse it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer and stays silent; other errors are reported.
        if (errno != ENOENT) reportUnreadable(path, std::strerror(errno));
        return {};
    }
    std::string bytes;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        reportUnreadable(path, std::strerror(errno));
    } else if (!S_ISREG(status.st_mode)) {
        // The type is checked before the size, since st_size tells the length of the content only
        // for a regular file.
        reportUnreadable(path, "not a regular file");
    } else if (status.st_size > maxFileBytes) {
        reportUnreadable(path, "larger than " + std::to_string(maxFileBytes) + " bytes");
    } else {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        // One read may return fewer bytes than asked, so the loop goes on from done. A signal
        // means another try; 0 means the file became shorter after fstat.
        while (done < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (done < bytes.size()) {
            reportUnreadable(path, "it could not be read to its end");
            // A partial file is dropped whole, so no parser takes its first half for the complete
            // content.
            bytes.clear();
        }
    }
    ::close(fd);
    return bytes;
}

std::string executableFolder() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the working folder stands in for the executable's.
    return error ? fs::current_path().string() : exe.parent_path().string();
}

const std::string lprojSuffix = ".lproj";
}  // namespace

const NSBundle* NSBundle::mainBundle() {
    // Made on the first call and kept until the program ends, so callers may hold the pointer.
    static const NSBundle bundle((fs::path(executableFolder()) / BuildSettings::bundleFolder).string());
    return &bundle;
}

NSBundle::NSBundle(std::string path) : path_(std::move(path)) {
    std::string info = readFile(fs::path(path_) / "Info.plist");
    PlistValue value = PropertyListSerialization::propertyListWithData(PlistValue::Data(info.begin(), info.end()));
    // Any other kind of value leaves info_ empty, and infoString then answers empty for every key.
    if (const auto* dictionary = value.asDictionary()) info_ = *dictionary;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives no entries instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(path_, error)) {
        std::string name = entry.path().filename().string();
        // "de.lproj" gives "de"; a folder named just ".lproj" has no language and is passed over.
        if (entry.is_directory() && name.size() > lprojSuffix.size() && name.ends_with(lprojSuffix))
            localizations_.push_back(name.substr(0, name.size() - lprojSuffix.size()));
    }
    // Directory order is unspecified; sorting makes the list the same on every run.
    std::sort(localizations_.begin(), localizations_.end());
}

std::string NSBundle::pathForResource(const std::string& name, const std::string& type) const {
    if (name.empty() || name.find('/') != std::string::npos) return {};
    fs::path path = fs::path(path_) / (type.empty() ? name : name + "." + type);
    std::error_code error;
    return fs::is_regular_file(path, error) ? path.string() : std::string();
}

std::string NSBundle::infoString(const std::string& key) const {
    auto found = info_.find(key);
    const std::string* text = found == info_.end() ? nullptr : found->second.asString();
    return text ? *text : std::string();
}

std::string NSBundle::currentLocalization() const {
    const auto& available = localizations_;
    auto has = [&](const std::string& language) {
        return std::find(available.begin(), available.end(), language) != available.end();
    };
    // Asked anew on each call, so a changed preference counts from the next lookup.
    PlistValue preferred = NSUserDefaults::standardUserDefaults().objectForKey("AppleLanguages");
    if (const auto* languages = preferred.asArray()) {
        for (const auto& entry : *languages) {
            const std::string* code = entry.asString();
            if (!code) continue;
            if (has(*code)) return *code;
            // The part before the first "-" or "_": with "de" and "fr" available, the preferences
            // "de-AT", "fr" give "de", because the base of an earlier entry goes before an exact
            // match of a later one.
            std::string base = code->substr(0, code->find_first_of("-_"));
            if (has(base)) return base;
        }
    }
    std::string development = infoString("CFBundleDevelopmentRegion");
    // This last choice is not checked against the available languages; without a folder for it,
    // its tables are simply empty.
    return development.empty() ? "en" : development;
}

std::string NSBundle::localizedStringForKey(const std::string& key, const std::string& value,
                                            const std::string& table) const {
    const auto& strings = stringTable(currentLocalization(), table.empty() ? "Localizable" : table);
    auto found = strings.find(key);
    if (found != strings.end()) return found->second;
    return value.empty() ? key : value;
}

const std::map<std::string, std::string>& NSBundle::stringTable(const std::string& language,
                                                                const std::string& table) const {
    std::string cacheKey = language + "/" + table;
    auto cached = tables_.find(cacheKey);
    // Handing out a reference is sound because a std::map does not move its elements when others
    // are added.
    if (cached != tables_.end()) return cached->second;
    fs::path file = fs::path(path_) / (language + lprojSuffix) / (table + ".strings");
    StringsFile::Table parsed = StringsFile::parse(readFile(file));
    if (parsed.malformedLine)
        Diagnostics::report("string table " + file.string(), "malformed at line " + std::to_string(*parsed.malformedLine) +
                                                                 "; the entries from there on are ignored");
    // An empty result is kept too, so a missing table is looked for once and a malformed one
    // reported once.
    return tables_[cacheKey] = std::move(parsed.strings);
}
