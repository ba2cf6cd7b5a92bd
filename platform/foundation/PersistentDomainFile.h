#pragma once
#include <optional>
#include <string>

#include "platform/foundation/PlistValue.h"

// The application's defaults on disk: one binary property list holding a dictionary, mode 0600.
// Every access holds an exclusive flock on a lock file beside it, so running copies of the
// application take turns. Writes go to a temporary file in the same folder that is synced and
// renamed over the old one, so a crash leaves either the old or the new file, never a torn one.
// A file that cannot be read is moved aside under a new name (never over another file) and the
// domain starts empty.
class PersistentDomainFile {
public:
    explicit PersistentDomainFile(std::string path);

    // <XDG_CONFIG_HOME, else ~/.config>/<bundle identifier>.plist
    static std::string defaultPath();

    // The domain as it is on disk; empty when there is no file.
    PlistValue::Dictionary load() const;
    // Re-reads the file, applies the changes (a null value removes its key), writes the result
    // through to disk and returns it; nullopt when it could not be written.
    std::optional<PlistValue::Dictionary> update(const PlistValue::Dictionary& changes) const;

    // The domain that file contents hold, or nullopt when they are not a dictionary plist.
    static std::optional<PlistValue::Dictionary> domainFromData(const PlistValue::Data& data);

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
