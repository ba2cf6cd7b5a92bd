#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/foundation/PlistValue.h"

// Writes binary property lists ("bplist00") as BinaryPropertyListReader and the platform read
// them. Texts and data are copied in whole runs, so a long text costs little more than its bytes;
// equal objects are not merged. A text that is all ASCII is written as ASCII, any other as
// UTF-16; a byte that is no part of valid UTF-8, and a NUL, is written as U+FFFD.
class BinaryPropertyListWriter {
public:
    // The bytes of a value in pieces, in order: runs of the writer's own bytes and, between them,
    // the value's long data and ASCII texts themselves, not copied, so valid while the value
    // stands unchanged.
    struct Pieces {
        PlistValue::Data own;
        std::vector<std::span<const std::uint8_t>> spans;
        std::size_t size = 0;
    };

    // The bytes of the value; empty when the value is null or holds a null inside.
    static PlistValue::Data write(const PlistValue& value);
    // The same bytes in pieces, for a file written straight from them; none when write gives none.
    static Pieces writeInPieces(const PlistValue& value);
};
