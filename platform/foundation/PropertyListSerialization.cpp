#include "platform/foundation/PropertyListSerialization.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "platform/foundation/BinaryPropertyListReader.h"

namespace {
// Deeper nesting than this is no property list of ours; refusing it keeps the conversion's
// recursion bounded on hostile input.
constexpr int maximumDepth = 64;

struct NodeDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, NodeDeleter>;

// XML through libplist; binary input goes to BinaryPropertyListReader.
std::optional<PlistValue> fromNode(plist_t node, int depth);

std::optional<PlistValue> fromArray(plist_t node, int depth) {
    PlistValue::Array array;
    uint32_t count = plist_array_get_size(node);
    for (uint32_t i = 0; i < count; ++i) {
        auto item = fromNode(plist_array_get_item(node, i), depth + 1);
        if (!item) return std::nullopt;
        array.push_back(std::move(*item));
    }
    return PlistValue(std::move(array));
}

std::optional<PlistValue> fromDictionary(plist_t node, int depth) {
    PlistValue::Dictionary dictionary;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    if (!iter) return std::nullopt;
    bool ok = true;
    while (ok) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iter, &key, &item);
        if (!key || !item) {
            std::free(key);
            break;
        }
        auto value = fromNode(item, depth + 1);
        if (value)
            dictionary[key] = std::move(*value);
        else
            ok = false;
        std::free(key);
    }
    std::free(iter);
    if (!ok) return std::nullopt;
    if (dictionary.size() == 1) {
        const PlistValue& uid = dictionary.begin()->second;
        if (dictionary.begin()->first == "CF$UID" && uid.asInteger() && *uid.asInteger() >= 0)
            return std::optional<PlistValue>(
                std::in_place, PlistValue::Uid{static_cast<std::uint64_t>(*uid.asInteger())});
    }
    return std::optional<PlistValue>(std::in_place, std::move(dictionary));
}

std::optional<PlistValue> fromNode(plist_t node, int depth) {
    if (!node || depth > maximumDepth) return std::nullopt;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t value = 0;
            plist_get_bool_val(node, &value);
            return PlistValue(value != 0);
        }
        case PLIST_UINT: {
            uint64_t value = 0;
            plist_get_uint_val(node, &value);
            return PlistValue(static_cast<std::int64_t>(value));
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return PlistValue(value);
        }
        case PLIST_DATE: {
            // Seconds since the platform's reference date; this layer keeps dates as numbers.
            int32_t seconds = 0, microseconds = 0;
            plist_get_date_val(node, &seconds, &microseconds);
            return PlistValue(seconds + microseconds / 1e6);
        }
        case PLIST_STRING: {
            uint64_t length = 0;
            const char* text = plist_get_string_ptr(node, &length);
            return PlistValue(text ? std::string(text, length) : std::string());
        }
        case PLIST_DATA: {
            uint64_t length = 0;
            const char* bytes = plist_get_data_ptr(node, &length);
            const auto* first = reinterpret_cast<const std::uint8_t*>(bytes);
            return PlistValue(bytes ? PlistValue::Data(first, first + length) : PlistValue::Data());
        }
        case PLIST_UID: {
            uint64_t value = 0;
            plist_get_uid_val(node, &value);
            return PlistValue(PlistValue::Uid{value});
        }
        case PLIST_ARRAY:
            return fromArray(node, depth);
        case PLIST_DICT:
            return fromDictionary(node, depth);
        default:
            return std::nullopt;
    }
}

// The length of the well-formed UTF-8 sequence of two to four bytes at i, or 0 when there is none.
std::size_t multiByteLength(const std::string& text, std::size_t i) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xF0 && c < 0xF5 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    auto second = static_cast<unsigned char>(text[i + 1]);
    // No overlong forms, no surrogates, nothing beyond U+10FFFF.
    bool outOfRange = (c == 0xE0 && second < 0xA0) || (c == 0xED && second >= 0xA0) ||
                      (c == 0xF0 && second < 0x90) || (c == 0xF4 && second >= 0x90);
    return outOfRange ? 0 : length;
}

// The end of the run from i on that libplist writes as it is: ASCII but NUL, and well-formed
// UTF-8 sequences. Eight ASCII bytes are taken at a time.
std::size_t writableRunEnd(const std::string& text, std::size_t i) {
    constexpr std::uint64_t highBits = 0x8080808080808080, lowBits = 0x0101010101010101;
    while (i < text.size()) {
        if (i + 8 <= text.size()) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            // No byte with its high bit set, and no zero byte.
            if (((word | ((word - lowBits) & ~word)) & highBits) == 0) {
                i += 8;
                continue;
            }
        }
        auto c = static_cast<unsigned char>(text[i]);
        if (c != 0 && c < 0x80) {
            ++i;
        } else if (std::size_t length = c ? multiByteLength(text, i) : 0) {
            i += length;
        } else {
            break;
        }
    }
    return i;
}

// libplist 2.2 takes strings as NUL-terminated UTF-8 and garbles invalid UTF-8 when it writes
// UTF-16. So each invalid byte and each NUL becomes U+FFFD, and the rest of the text survives.
// A text that needs no change is handed over as it is; otherwise the runs between the bad bytes
// are copied whole into `repaired`.
const char* writableText(const std::string& text, std::string& repaired) {
    static const char replacement[] = "\xEF\xBF\xBD";
    std::size_t end = writableRunEnd(text, 0);
    if (end == text.size()) return text.c_str();
    repaired.clear();
    repaired.reserve(text.size() + 2);
    std::size_t start = 0;
    while (end < text.size()) {
        repaired.append(text, start, end - start);
        repaired += replacement;
        start = end + 1;
        end = writableRunEnd(text, start);
    }
    repaired.append(text, start, end - start);
    return repaired.c_str();
}

plist_t toNode(const PlistValue& value) {
    if (const auto* b = value.asBool()) return plist_new_bool(*b);
    if (const auto* i = value.asInteger()) return plist_new_uint(static_cast<uint64_t>(*i));
    if (const auto* r = value.asReal()) return plist_new_real(*r);
    std::string repaired;
    if (const auto* s = value.asString()) return plist_new_string(writableText(*s, repaired));
    if (const auto* d = value.asData())
        return plist_new_data(reinterpret_cast<const char*>(d->data()), d->size());
    if (const auto* u = value.asUid()) return plist_new_uid(u->value);
    if (const auto* a = value.asArray()) {
        Node array(plist_new_array());
        for (const auto& item : *a) {
            plist_t child = toNode(item);
            if (!child) return nullptr;
            plist_array_append_item(array.get(), child);
        }
        return array.release();
    }
    if (const auto* m = value.asDictionary()) {
        Node dictionary(plist_new_dict());
        for (const auto& [key, item] : *m) {
            plist_t child = toNode(item);
            if (!child) return nullptr;
            plist_dict_set_item(dictionary.get(), writableText(key, repaired), child);
        }
        return dictionary.release();
    }
    return nullptr;
}
}  // namespace

PlistValue PropertyListSerialization::propertyListWithData(const PlistValue::Data& data) {
    static const char binaryMagic[] = "bplist";
    if (data.size() >= 6 && std::equal(binaryMagic, binaryMagic + 6, data.begin()))
        return BinaryPropertyListReader::read(data);
    if (data.empty() || data.size() > std::numeric_limits<uint32_t>::max()) return {};
    // libplist reports failure only by leaving the out-pointer unset.
    plist_t root = nullptr;
    plist_from_xml(reinterpret_cast<const char*>(data.data()), static_cast<uint32_t>(data.size()), &root);
    if (!root) return {};
    Node owned(root);
    auto value = fromNode(root, 0);
    return value ? std::move(*value) : PlistValue();
}

PlistValue::Data PropertyListSerialization::dataWithPropertyList(const PlistValue& value) {
    Node root(toNode(value));
    if (!root) return {};
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root.get(), &bytes, &length);
    if (!bytes) return {};
    PlistValue::Data data(bytes, bytes + length);
    plist_to_bin_free(bytes);
    return data;
}
