#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/foundation/NSCoder.h"

// One text field of a record and its coding key. A record lists its fields in declaration
// order, which is also the order of encoding and decoding.
template <class Record>
struct TextCoding {
    const char* key;
    const std::optional<std::string>& (Record::*get)() const;
    void (Record::*set)(std::optional<std::string>);
};

template <class Record, std::size_t N>
void clearTexts(Record& record, const std::array<TextCoding<Record>, N>& codings) {
    for (const auto& coding : codings) (record.*coding.set)(std::string());
}

template <class Record, std::size_t N>
void decodeTexts(Record& record, NSCoder& coder, const std::array<TextCoding<Record>, N>& codings) {
    for (const auto& coding : codings) (record.*coding.set)(coder.decodeObjectForKey(coding.key));
}

template <class Record, std::size_t N>
void encodeTexts(const Record& record, NSCoder& coder,
                 const std::array<TextCoding<Record>, N>& codings) {
    for (const auto& coding : codings) coder.encodeObject((record.*coding.get)(), coding.key);
}
