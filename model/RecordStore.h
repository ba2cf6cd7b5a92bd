#pragma once
#include <memory>
#include <string>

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
inline void saveRecord(const NSCoding* record, const std::string& key) {
    if (!record) return;
    auto& defaults = NSUserDefaults::standardUserDefaults();
    defaults.setObject(NSKeyedArchiver::archivedDataWithRootObject(*record), key);
    defaults.synchronize();
}

// A new record from the key's archive; null when nothing is stored, the data does not decode,
// or it holds an object of another class.
template <class Record>
std::shared_ptr<Record> loadRecord(const std::string& key) {
    PlistValue stored = NSUserDefaults::standardUserDefaults().objectForKey(key);
    const auto* data = stored.asData();
    if (!data) return nullptr;
    return std::dynamic_pointer_cast<Record>(NSKeyedUnarchiver::unarchiveObjectWithData(*data));
}
