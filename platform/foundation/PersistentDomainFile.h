#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/FileDescriptor.h"
#include "platform/foundation/PlistValue.h"

// The application's defaults on disk: one binary property list holding a dictionary, mode 0600,
// at most DecodeBudget::maximumFileSize bytes.
//
// Reading takes no lock, since writers replace the file whole. Only a regular file is read, and
// it is opened without blocking, so a FIFO or a device at the path is never waited on.
//  - A file that cannot be read (permission, I/O error, not a regular file) stays where it is and
//    is not replaced until it can be read again; the domain keeps what was last read, at first
//    nothing, so the program runs on its registered defaults.
//  - A damaged file (no dictionary property list, over the size limit or the decode budget) is
//    moved aside under a new name, never over another file, and the domain starts empty.
//
// Writing locks "<file>.lock" and then the file itself, each waited for a few seconds at most.
// Locking the file as well keeps writers apart when the lock file is deleted while held: a writer
// that got past a new lock file still waits for the file. The file is read again, unless it is
// the one this store last read or wrote, which it keeps open; the changes are applied, and the
// result written to a temporary file of a unique name beside the file (beside a symlink's final
// target, so that the link stays), synced, renamed over it, and the folder synced. A crash at any
// instant leaves either the old or the new file, never a torn one.
//
// Every refused or failed write, every file set aside and every file that cannot be read writes
// one line on standard error.
class PersistentDomainFile {
public:
    // Device, inode, size and modification time: another file, or the file written again, has
    // another identity.
    struct Identity {
        dev_t device;
        ino_t inode;
        off_t size;
        std::int64_t modifiedSeconds;
        long modifiedNanoseconds;
        bool operator==(const Identity&) const = default;
    };
    enum class Update { written, tooLarge, failed };

    // An empty path stores nothing: there is no folder to keep the file in.
    explicit PersistentDomainFile(std::string path);

    // <XDG_CONFIG_HOME, else $HOME/.config, else the passwd entry's home/.config>/<bundle
    // identifier>.plist; empty when there is no home folder, never a shared one.
    static std::string defaultPath();

    // The domain of the newest file that could be read. Each call compares the file's identity
    // with that of the file last read or written, and reads it again when they differ.
    const PlistValue::Dictionary& domain();

    // Reads the file again when another replaced it, applies the changes (a null value removes
    // its key) and writes the result through to disk. The changes' values move into the domain;
    // when written, the changes hold what they replaced, and otherwise are as they were. tooLarge:
    // the result would pass the size limit or the decode budget, so it would not read back.
    Update update(PlistValue::Dictionary& changes);

    // The key's value, as last read, did not decode for its reader. Before an update replaces
    // it, if the file still holds it, the whole file is copied aside under the damaged-copy
    // name, once for all such values known then.
    void keepCopyBeforeReplacing(const std::string& key);

    // The domain that file contents hold, or nullopt when they are not a dictionary plist.
    static std::optional<PlistValue::Dictionary> domainFromData(const PlistValue::Data& data);

    const std::string& path() const { return path_; }

private:
    struct Contents;
    struct LockedContents;

    void refresh();
    // The domain becomes what the contents hold, as of their file.
    void take(Contents contents);
    // Locks the file and reads it, unless it has the known identity.
    bool readLocked(LockedContents& locked, std::chrono::steady_clock::time_point deadline,
                    const std::optional<Identity>& known);
    void reportOnce(const std::string& problem);
    std::string reportedName() const;

    std::string path_;
    // Always a dictionary; a PlistValue, so that it is written as it stands.
    PlistValue domain_ = PlistValue::Dictionary();
    // Of the file domain_ came from or was written to; nullopt when there was none.
    std::optional<Identity> identity_;
    // That file, kept open while domain_ holds what it holds: no other file can then take its
    // inode, so the same identity under the lock means the same file, which a save need not read.
    FileDescriptor source_;
    // The last problem of reading reported, so that a file read again and again is reported once.
    std::string reportedProblem_;
    // Values that did not decode, as they were read; those a copy set aside holds already.
    PlistValue::Dictionary undecodable_;
    PlistValue::Dictionary keptInCopy_;
    bool sweptTemporaries_ = false;
};
