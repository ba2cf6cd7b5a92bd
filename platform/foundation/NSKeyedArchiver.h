#pragma once
#include "platform/foundation/DecodeBudget.h"
#include "platform/foundation/NSCoder.h"
#include "platform/foundation/PlistValue.h"

class NSCoding;

// Writes the platform's keyed archive as a binary property list:
//   { $archiver = NSKeyedArchiver; $version = 100000; $top = { root = UID 1 };
//     $objects = ( "$null", {root object}, strings in encoding order..., {class} ) }
// The root object's slot is reserved first; its "$class" points at the class dictionary
// { $classname = <name>; $classes = ( <name>, NSObject ) } appended last. A nil object is UID 0.
class NSKeyedArchiver : public NSCoder {
public:
    // Empty data when the object's class is not a registered coding class, or when the archive
    // would not read back within NSKeyedUnarchiver's budget.
    static PlistValue::Data archivedDataWithRootObject(const NSCoding& root);

    void encodeObject(const std::optional<std::string>& object, const std::string& key) override;
    // An archiver decodes nothing.
    std::optional<std::string> decodeObjectForKey(const std::string& key) override;

private:
    NSKeyedArchiver();

    PlistValue::Array objects_;
    PlistValue::Dictionary root_;
    // What the unarchiver will spend on the record's texts, besides the archive's values.
    DecodeBudget budget_;
};
