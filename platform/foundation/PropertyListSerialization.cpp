#include "platform/foundation/PropertyListSerialization.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>

#include "platform/foundation/BinaryPropertyListReader.h"
#include "platform/foundation/BinaryPropertyListWriter.h"

namespace {
// Deeper nesting than this is no property list of ours; refusing it keeps the conversion's
// recursion bounded on hostile input.
constexpr int maximumDepth = 64;

struct NodeDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, NodeDeleter>;

// XML is read through libplist; binary input goes to BinaryPropertyListReader.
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
    return BinaryPropertyListWriter::write(value);
}
