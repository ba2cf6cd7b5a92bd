#pragma once
#include <memory>

#include "platform/foundation/NSCoder.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/PlistValue.h"

// Reads a keyed archive (binary or XML property list) whose root object is of a registered
// coding class. Equal strings may be stored once and shared, or once per use.
class NSKeyedUnarchiver : public NSCoder {
public:
    // The root object, or null when the data is no keyed archive, names an unregistered class,
    // or holds a reference that leads nowhere.
    static std::shared_ptr<NSObject> unarchiveObjectWithData(const PlistValue::Data& data);

    // An unarchiver encodes nothing.
    void encodeObject(const std::optional<std::string>& object, const std::string& key) override;
    // The string the key refers to; nullopt for a missing key, UID 0 or an object that is no
    // string. A key that holds no UID or a UID beyond the objects spoils the whole archive.
    std::optional<std::string> decodeObjectForKey(const std::string& key) override;

private:
    NSKeyedUnarchiver(const PlistValue::Array& objects, const PlistValue::Dictionary& root);

    const PlistValue::Array& objects_;
    const PlistValue::Dictionary& root_;
    bool damaged_ = false;
};
