#pragma once
#include <memory>

#include "platform/foundation/DecodeBudget.h"
#include "platform/foundation/NSCoder.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/PlistValue.h"

// Reads a keyed archive (binary or XML property list) whose root object is of a registered
// coding class. Equal strings may be stored once and shared, or once per use. One DecodeBudget
// covers the archive's values and the texts handed to the record, each use again, so an archive
// that names one long text many times is refused like a file that does.
class NSKeyedUnarchiver : public NSCoder {
public:
    // The root object, or null when the data is no keyed archive, names an unregistered class,
    // holds a reference that leads nowhere, or would pass the budget.
    static std::shared_ptr<NSObject> unarchiveObjectWithData(const PlistValue::Data& data);

    // An unarchiver encodes nothing.
    void encodeObject(const std::optional<std::string>& object, const std::string& key) override;
    // The string the key refers to; nullopt for a missing key, UID 0 or an object that is no
    // string. A key that holds no UID or a UID beyond the objects spoils the whole archive, and
    // so does a text past the budget.
    std::optional<std::string> decodeObjectForKey(const std::string& key) override;

private:
    NSKeyedUnarchiver(const PlistValue::Array& objects, const PlistValue::Dictionary& root, DecodeBudget& budget);

    const PlistValue::Array& objects_;
    const PlistValue::Dictionary& root_;
    DecodeBudget& budget_;
    bool damaged_ = false;
};
