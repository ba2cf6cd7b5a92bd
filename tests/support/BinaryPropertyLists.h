#pragma once
#include <cstdint>
#include <vector>

#include "platform/foundation/PlistValue.h"

// Hand-made binary property lists, for files no writer of ours makes: object 0 on top, offsets
// of 8 bytes, references of referenceSize bytes.
inline void appendNumber(PlistValue::Data& data, std::uint64_t value, unsigned size) {
    for (unsigned i = size; i-- > 0;) data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline PlistValue::Data binaryList(const std::vector<PlistValue::Data>& objects, unsigned referenceSize = 1) {
    PlistValue::Data data{'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    std::vector<std::uint64_t> offsets;
    for (const auto& object : objects) {
        offsets.push_back(data.size());
        data.insert(data.end(), object.begin(), object.end());
    }
    std::uint64_t table = data.size();
    for (auto offset : offsets) appendNumber(data, offset, 8);
    data.insert(data.end(), {0, 0, 0, 0, 0, 0, 8, static_cast<std::uint8_t>(referenceSize)});
    appendNumber(data, objects.size(), 8);
    appendNumber(data, 0, 8);
    appendNumber(data, table, 8);
    return data;
}

// A marker of the kind (0xA array, 0x4 data, 0x5 ASCII text...) and its length: in the low
// nibble, or after it as an 8-byte integer object from 15 on.
inline PlistValue::Data marker(std::uint8_t kind, std::uint64_t length) {
    if (length < 15) return {static_cast<std::uint8_t>(kind << 4 | length)};
    PlistValue::Data data{static_cast<std::uint8_t>(kind << 4 | 0xF), 0x13};
    appendNumber(data, length, 8);
    return data;
}

inline PlistValue::Data arrayOf(const std::vector<std::uint64_t>& references, unsigned referenceSize = 1) {
    PlistValue::Data data = marker(0xA, references.size());
    for (auto reference : references) appendNumber(data, reference, referenceSize);
    return data;
}
