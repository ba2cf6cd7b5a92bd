#pragma once
#include "platform/foundation/PlistValue.h"

// Property lists to and from bytes: binary and XML are read (told apart by the first bytes),
// binary is written. libplist reads XML; binary is read by BinaryPropertyListReader, which checks
// what libplist 2.2 does not, and written by BinaryPropertyListWriter, which copies texts whole
// where libplist 2.2 walks them byte by byte.
class PropertyListSerialization {
public:
    // The value the bytes hold, or null when they are not a property list this layer can hold.
    // In XML a dictionary whose only entry is an integer "CF$UID" is a UID, as keyed archives
    // write it there.
    static PlistValue propertyListWithData(const PlistValue::Data& data);

    // The binary property list of the value; empty when the value is null or holds a null inside.
    // Texts are written as UTF-8: a byte that is no part of valid UTF-8, and a NUL, is written
    // as U+FFFD.
    static PlistValue::Data dataWithPropertyList(const PlistValue& value);
};
