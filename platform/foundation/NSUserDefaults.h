#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/PersistentDomainFile.h"
#include "platform/foundation/PlistValue.h"

// The user-defaults store. A key is looked up in these domains, first match wins:
//  1. arguments: "-key value" pairs of the command line, values in the old text syntax;
//  2. the application's persistent domain (PersistentDomainFile) with this run's changes on top;
//  3. the global domain: "AppleLanguages" from LANGUAGE / LC_ALL / LC_MESSAGES / LANG;
//  4. registered defaults, which live in memory only and are never written.
// A lookup first checks whether the file changed since it was last read, so a running copy sees
// what another copy saved. Changes made with setObject are written by synchronize, which merges
// them into the file as it is on disk, so other running copies keep their keys.
class NSUserDefaults {
public:
    static NSUserDefaults& standardUserDefaults();
    // The next standardUserDefaults() reads the arguments, the environment and the file afresh,
    // like a new launch; changes not yet synchronized are dropped. Registered defaults stay.
    static void resetStandardUserDefaults();
    // The command-line words after the program name.
    static void setArguments(std::vector<std::string> arguments);

    void registerDefaults(const PlistValue::Dictionary& defaults);
    // The value for the key, or a null value when no domain has it.
    PlistValue objectForKey(const std::string& key);
    // A null value removes the key from the persistent domain.
    void setObject(PlistValue value, const std::string& key);
    // Writes this run's changes through to disk and reads what other copies wrote. True when the
    // file is up to date. When the file could not be written the changes are kept for the next
    // call; when it would be too large to read back they are dropped, and the file's values stand.
    bool synchronize();

    // The value stored under the key did not decode for its reader. The first synchronize that
    // replaces it keeps a copy of the whole file first, so the value is not lost without a trace.
    void keepCopyBeforeReplacing(const std::string& key);
    // Where the persistent domain is kept; empty when nothing is stored.
    const std::string& persistentDomainPath() const { return file_.path(); }

private:
    NSUserDefaults();
    friend std::default_delete<NSUserDefaults>;
    ~NSUserDefaults() = default;

    PersistentDomainFile file_;
    PlistValue::Dictionary arguments_;
    // This run's changes not yet written; a null value removes its key.
    PlistValue::Dictionary changes_;
    PlistValue::Dictionary global_;
};
