#pragma once
#include <memory>
#include <string>

#include "platform/foundation/Diagnostics.h"
#include "platform/foundation/NSCoding.h"
#include "platform/foundation/NSKeyedArchiver.h"
#include "platform/foundation/NSKeyedUnarchiver.h"
#include "platform/foundation/NSUserDefaults.h"

// What both record stores do with their one key of the user-defaults store.

// Registers the archive of a new all-empty record as the key's default, so that a load before
// the first save gives an empty record.
template <class Record>
void registerEmptyRecord(const std::string& key) {
    Record empty;
    NSUserDefaults::standardUserDefaults().registerDefaults(
        {{key, NSKeyedArchiver::archivedDataWithRootObject(empty)}});
}

// Archives the record under the key and writes it through to disk; a null record does nothing.
// A record whose archive would not read back is not stored, and that is reported.
inline void saveRecord(const NSCoding* record, const std::string& key) {
    if (!record) return;
    auto& defaults = NSUserDefaults::standardUserDefaults();
    PlistValue::Data archive = NSKeyedArchiver::archivedDataWithRootObject(*record);
    if (archive.empty()) {
        Diagnostics::report(defaults.persistentDomainPath(),
                            "not saved: the " + key + " record is too large to read back");
        return;
    }
    defaults.setObject(std::move(archive), key);
    defaults.synchronize();
}

// A new record from the key's archive; null when nothing is stored, the data does not decode,
// or it holds an object of another class. A stored value that gives no record is kept in a copy
// of the file before a save replaces it.
template <class Record>
std::shared_ptr<Record> loadRecord(const std::string& key) {
    auto& defaults = NSUserDefaults::standardUserDefaults();
    PlistValue stored = defaults.objectForKey(key);
    const auto* data = stored.asData();
    auto record = data ? std::dynamic_pointer_cast<Record>(NSKeyedUnarchiver::unarchiveObjectWithData(*data)) : nullptr;
    if (!record && !stored.isNull()) defaults.keepCopyBeforeReplacing(key);
    return record;
}
