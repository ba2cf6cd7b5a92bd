#pragma once
#include "platform/foundation/PlistValue.h"

// Property lists to and from bytes, through libplist: binary and XML are read (told apart by the
// first bytes), binary is written.
class PropertyListSerialization {
public:
    // The value the bytes hold, or null when they are not a property list this layer can hold.
    // In XML a dictionary whose only entry is an integer "CF$UID" is a UID, as keyed archives
    // write it there.
    static PlistValue propertyListWithData(const PlistValue::Data& data);

    // The binary property list of the value; empty when the value is null or holds a null inside.
    static PlistValue::Data dataWithPropertyList(const PlistValue& value);
};
