#pragma once
#include "platform/foundation/PlistValue.h"

// Writes binary property lists ("bplist00") as BinaryPropertyListReader and the platform read
// them. Texts and data are copied in whole runs, so a long text costs little more than its bytes;
// equal objects are not merged. A text that is all ASCII is written as ASCII, any other as
// UTF-16; a byte that is no part of valid UTF-8, and a NUL, is written as U+FFFD.
class BinaryPropertyListWriter {
public:
    // The bytes of the value; empty when the value is null or holds a null inside.
    static PlistValue::Data write(const PlistValue& value);
};
