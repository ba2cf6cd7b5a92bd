#include "platform/foundation/PropertyListSerialization.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/foundation/BinaryPropertyListReader.h"
#include "platform/foundation/Utf8.h"

namespace {
struct NodeDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, NodeDeleter>;

// The number of elements of an XML text, or nullopt when they nest deeper than the maximum or a
// tag is not closed. libplist parses any depth but frees its tree recursively, so a deep file
// would overflow the stack. Comments, CDATA sections, declarations and quoted attribute values
// are skipped as libplist skips them.
std::optional<std::uint64_t> xmlElementCount(std::string_view xml, int maximumNesting) {
    auto skipPast = [&xml](std::size_t from, std::string_view end) {
        std::size_t found = xml.find(end, from);
        return found == std::string_view::npos ? found : found + end.size();
    };
    std::uint64_t elements = 0;
    int nesting = 0;
    for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at)) {
        std::string_view rest = xml.substr(at);
        if (rest.starts_with("<!--")) {
            at = skipPast(at, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = skipPast(at, "]]>");
        } else {
            char quote = 0;
            std::size_t end = at + 1;
            for (; end < xml.size() && (quote || xml[end] != '>'); ++end) {
                if (quote && xml[end] == quote)
                    quote = 0;
                else if (!quote && (xml[end] == '"' || xml[end] == '\''))
                    quote = xml[end];
            }
            if (end == xml.size()) return std::nullopt;
            if (rest.size() > 1 && rest[1] == '/') {
                --nesting;
            } else if (rest.size() > 1 && rest[1] != '?' && rest[1] != '!') {
                ++elements;
                if (xml[end - 1] != '/' && ++nesting > maximumNesting) return std::nullopt;
            }
            at = end + 1;
        }
        if (at == std::string_view::npos) return std::nullopt;
    }
    return elements;
}

// XML through libplist; binary input goes to BinaryPropertyListReader. A value's objectCost is
// spent by its container (or, for the top value, by the caller), its bytes by itself.
std::optional<PlistValue> fromNode(plist_t node, int depth, DecodeBudget& budget);

std::optional<PlistValue> fromArray(plist_t node, int depth, DecodeBudget& budget) {
    uint32_t count = plist_array_get_size(node);
    if (!budget.spendObjects(count)) return std::nullopt;
    PlistValue::Array array;
    array.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        auto item = fromNode(plist_array_get_item(node, i), depth + 1, budget);
        if (!item) return std::nullopt;
        array.push_back(std::move(*item));
    }
    return PlistValue(std::move(array));
}

std::optional<PlistValue> fromDictionary(plist_t node, int depth, DecodeBudget& budget) {
    if (!budget.spendObjects(std::uint64_t{plist_dict_get_size(node)} * 2)) return std::nullopt;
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
        auto value = budget.spend(std::strlen(key)) ? fromNode(item, depth + 1, budget) : std::nullopt;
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

std::optional<PlistValue> fromNode(plist_t node, int depth, DecodeBudget& budget) {
    if (!node || depth > DecodeBudget::maximumDepth) return std::nullopt;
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
            if (!budget.spend(length)) return std::nullopt;
            return PlistValue(text ? std::string(text, length) : std::string());
        }
        case PLIST_DATA: {
            uint64_t length = 0;
            const char* bytes = plist_get_data_ptr(node, &length);
            if (!budget.spend(length)) return std::nullopt;
            const auto* first = reinterpret_cast<const std::uint8_t*>(bytes);
            return PlistValue(bytes ? PlistValue::Data(first, first + length) : PlistValue::Data());
        }
        case PLIST_UID: {
            uint64_t value = 0;
            plist_get_uid_val(node, &value);
            return PlistValue(PlistValue::Uid{value});
        }
        case PLIST_ARRAY:
            return fromArray(node, depth, budget);
        case PLIST_DICT:
            return fromDictionary(node, depth, budget);
        default:
            return std::nullopt;
    }
}

// The size of the text as it reads back once written: each byte that is no part of valid UTF-8,
// and each NUL, is written as U+FFFD.
std::size_t writableSize(const std::string& text) {
    std::size_t size = 0;
    Utf8::forEachWritable(
        text, [&size](std::size_t, std::size_t length) { size += length; },
        [&size](std::uint32_t code) { size += Utf8::size(code); });
    return size;
}

// What a value's bytes and its children cost a reader, beyond the value's own objectCost.
std::uint64_t contentCost(const PlistValue& value) {
    if (const auto* s = value.asString()) return writableSize(*s);
    if (const auto* d = value.asData()) return d->size();
    std::uint64_t cost = 0;
    if (const auto* a = value.asArray())
        for (const auto& item : *a) cost += DecodeBudget::objectCost + contentCost(item);
    if (const auto* m = value.asDictionary())
        for (const auto& [key, item] : *m) cost += 2 * DecodeBudget::objectCost + writableSize(key) + contentCost(item);
    return cost;
}
}  // namespace

PlistValue PropertyListSerialization::propertyListWithData(const PlistValue::Data& data) {
    DecodeBudget budget;
    return propertyListWithData(data, budget);
}

PlistValue PropertyListSerialization::propertyListWithData(const PlistValue::Data& data, DecodeBudget& budget) {
    static const char binaryMagic[] = "bplist";
    if (data.size() >= 6 && std::equal(binaryMagic, binaryMagic + 6, data.begin()))
        return BinaryPropertyListReader::read(data, budget);
    if (data.empty() || data.size() > std::numeric_limits<uint32_t>::max()) return {};
    const char* text = reinterpret_cast<const char*>(data.data());
    // The plist element and a leaf element hold the values' own nesting between them.
    auto elements = xmlElementCount(std::string_view(text, data.size()), DecodeBudget::maximumDepth + 2);
    // libplist's tree: each element as a value, the text as its bytes; then the values built from it.
    if (!elements || !budget.spendObjects(*elements) || !budget.spend(data.size()) || !budget.spendObjects(1))
        return {};
    // libplist reports failure only by leaving the out-pointer unset.
    plist_t root = nullptr;
    plist_from_xml(text, static_cast<uint32_t>(data.size()), &root);
    if (!root) return {};
    Node owned(root);
    auto value = fromNode(root, 0, budget);
    return value ? std::move(*value) : PlistValue();
}

PlistValue::Data PropertyListSerialization::dataWithPropertyList(const PlistValue& value, DecodeBudget budget) {
    if (!budget.spend(readBackCost(value))) return {};
    return BinaryPropertyListWriter::write(value);
}

BinaryPropertyListWriter::Pieces PropertyListSerialization::piecesWithPropertyList(const PlistValue& value,
                                                                                   DecodeBudget budget) {
    if (!budget.spend(readBackCost(value))) return {};
    return BinaryPropertyListWriter::writeInPieces(value);
}

std::uint64_t PropertyListSerialization::readBackCost(const PlistValue& value) {
    return DecodeBudget::objectCost + contentCost(value);
}
