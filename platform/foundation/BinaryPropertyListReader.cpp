/*
 * Decodes the bytes of a binary property list into a tree of PlistValue. readAll checks the header
 * and trailer, object finds an entry through the offset table, and parse decodes it by its marker,
 * going back to object for the children of arrays and dictionaries. A failure anywhere passes up
 * as nullopt, so the caller gets a default PlistValue and not part of a tree. Lengths are checked
 * against end_ and paid from the budget before a container, text or data block is built.
 */
#include "platform/foundation/BinaryPropertyListReader.h"

#include <cstring>
#include <optional>
#include <vector>

#include "platform/foundation/Utf8.h"

namespace {
constexpr std::size_t trailerSize = 32;

// One decoding pass. It keeps references to the bytes and the budget, so both must outlive it.
class Reader {
public:
    Reader(const PlistValue::Data& data, DecodeBudget& budget) : data_(data), budget_(budget) {}

    std::optional<PlistValue> readAll() {
        // At least 40 bytes, the magic and the trailer, so that the subtraction below cannot wrap.
        if (data_.size() < 8 + trailerSize || std::memcmp(data_.data(), "bplist00", 8) != 0)
            return std::nullopt;
        std::size_t trailer = data_.size() - trailerSize;
        // Within the trailer, bytes 6 and 7 are the widths of an offset and of a reference; three
        // 8-byte numbers follow.
        offsetSize_ = data_[trailer + 6];
        referenceSize_ = data_[trailer + 7];
        std::uint64_t count = number(trailer + 8, 8);
        std::uint64_t top = number(trailer + 16, 8);
        std::uint64_t tableOffset = number(trailer + 24, 8);
        if (offsetSize_ < 1 || offsetSize_ > 8 || referenceSize_ < 1 || referenceSize_ > 8)
            return std::nullopt;
        // Dividing avoids an overflow in count * offsetSize_. With the trailer at 100, the table
        // at 60 and 2-byte offsets, at most 20 objects pass.
        if (count == 0 || top >= count || tableOffset < 8 || tableOffset > trailer ||
            count > (trailer - tableOffset) / offsetSize_)
            return std::nullopt;
        tableOffset_ = tableOffset;
        count_ = count;
        // Objects must end where the offset table begins, so fits also keeps their contents out of
        // the table and trailer.
        end_ = tableOffset;
        inProgress_.assign(count, false);
        // The top object has no container to pay for it.
        if (!budget_.spendObjects(1)) return std::nullopt;
        return object(top, 0);
    }

private:
    // Big-endian unsigned number of 1 to 8 bytes; the caller has checked the bounds.
    std::uint64_t number(std::size_t at, std::size_t size) const {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) value = value << 8 | data_[at + i];
        return value;
    }

    // Comparing with the remaining space avoids at + size, which could wrap for a huge size.
    bool fits(std::size_t at, std::uint64_t size) const { return at <= end_ && size <= end_ - at; }

    // The length in a marker's low nibble, or the integer object after it when the nibble is 0xF.
    std::optional<std::uint64_t> length(std::size_t& at, unsigned nibble) const {
        // Only the long form moves at. After marker 0x5F, the bytes 0x10 0x14 give length 20 and
        // move at by 2, to the first character.
        if (nibble != 0xF) return nibble;
        if (!fits(at, 1) || (data_[at] & 0xF0) != 0x10) return std::nullopt;
        std::size_t size = std::size_t{1} << (data_[at] & 0x0F);
        // The nibble can ask for up to 32768 bytes, while number holds 8.
        if (size > 8 || !fits(at + 1, size)) return std::nullopt;
        std::uint64_t value = number(at + 1, size);
        at += 1 + size;
        return value;
    }

    // The object at the index; its container has spent its objectCost already.
    std::optional<PlistValue> object(std::uint64_t index, int depth) {
        // An object met again while it is still being decoded contains itself, which would recurse
        // without end.
        if (index >= count_ || depth > DecodeBudget::maximumDepth || inProgress_[index]) return std::nullopt;
        std::uint64_t offset = number(tableOffset_ + index * offsetSize_, offsetSize_);
        // Past the magic and before end_, so parse can read the marker byte without a test of its
        // own.
        if (offset < 8 || offset >= end_) return std::nullopt;
        inProgress_[index] = true;
        auto value = parse(offset, depth);
        // Cleared so that two containers may share an object; it is then decoded, and paid for,
        // once for each reference.
        inProgress_[index] = false;
        return value;
    }

    std::optional<PlistValue> parse(std::size_t at, int depth) {
        unsigned marker = data_[at++];
        // Marker 0xA3 splits into kind 0xA and nibble 3, an array of three items.
        unsigned kind = marker >> 4, nibble = marker & 0x0F;
        switch (kind) {
            case 0x0:
                if (nibble == 0x8 || nibble == 0x9) return PlistValue(nibble == 0x9);
                return std::nullopt;
            case 0x1: {
                // 1, 2, 4 and 8 bytes; 16-byte integers keep their low 8 bytes.
                if (nibble > 4) return std::nullopt;
                std::size_t size = std::size_t{1} << nibble;
                if (!fits(at, size)) return std::nullopt;
                std::uint64_t value = number(at + (size == 16 ? 8 : 0), size == 16 ? 8 : size);
                // Eight bytes of 0xFF become -1, while a single 0xFF stays 255 because shorter
                // integers are filled with zeros.
                return PlistValue(static_cast<std::int64_t>(value));
            }
            case 0x2:
            case 0x3: {
                // Kind 2 is a real of 4 or 8 bytes. Kind 3 is a date, always 8 bytes, and comes
                // back as a plain number of seconds.
                if ((kind == 0x2 && nibble != 2 && nibble != 3) || (kind == 0x3 && nibble != 3))
                    return std::nullopt;
                std::size_t size = std::size_t{1} << nibble;
                if (!fits(at, size)) return std::nullopt;
                std::uint64_t bits = number(at, size);
                if (size == 4) {
                    float real;
                    auto narrow = static_cast<std::uint32_t>(bits);
                    std::memcpy(&real, &narrow, 4);
                    return PlistValue(static_cast<double>(real));
                }
                double real;
                std::memcpy(&real, &bits, 8);
                return PlistValue(real);
            }
            case 0x4: {
                auto size = length(at, nibble);
                // The length is held against the file first, so an impossible one costs no budget.
                if (!size || !fits(at, *size) || !budget_.spend(*size)) return std::nullopt;
                return PlistValue(PlistValue::Data(data_.begin() + at, data_.begin() + at + *size));
            }
            case 0x5:
            case 0x6: {
                auto text = string(at, kind, nibble);
                if (!text) return std::nullopt;
                return PlistValue(std::move(*text));
            }
            case 0x8: {
                // The nibble is the byte count less one: 0x80 has one byte, 0x81 two.
                std::size_t size = nibble + 1;
                if (size > 8 || !fits(at, size)) return std::nullopt;
                return PlistValue(PlistValue::Uid{number(at, size)});
            }
            case 0xA:
                return array(at, nibble, depth);
            case 0xD:
                return dictionary(at, nibble, depth);
            default:
                return std::nullopt;
        }
    }

    // For kind 5 the length counts bytes, which are copied as they are; for kind 6 it counts
    // UTF-16 units of two bytes.
    std::optional<std::string> string(std::size_t at, unsigned kind, unsigned nibble) {
        auto units = length(at, nibble);
        if (!units) return std::nullopt;
        if (kind == 0x5) {
            if (!fits(at, *units) || !budget_.spend(*units)) return std::nullopt;
            return std::string(data_.begin() + at, data_.begin() + at + *units);
        }
        // The first test keeps *units * 2 from overflowing in the second.
        if (*units > end_ / 2 || !fits(at, *units * 2)) return std::nullopt;
        // The UTF-8 size first, so that the budget is spent before the text is built.
        std::uint64_t size = 0;
        // codePoint advances i, by two for a surrogate pair, so the loop has no step of its own.
        // The second pass must decode just as this one does for the size to match.
        for (std::uint64_t i = 0; i < *units;) size += Utf8::size(codePoint(at, *units, i));
        if (!budget_.spend(size)) return std::nullopt;
        std::string text;
        text.reserve(size);
        for (std::uint64_t i = 0; i < *units;) Utf8::append(text, codePoint(at, *units, i));
        return text;
    }

    // The code point of the UTF-16 text at unit i, which moves past it; a lone surrogate is U+FFFD.
    std::uint32_t codePoint(std::size_t at, std::uint64_t units, std::uint64_t& i) const {
        auto code = static_cast<std::uint32_t>(number(at + i * 2, 2));
        ++i;
        // The units 0xD83D 0xDE00 give U+1F600. If no low surrogate follows, i stays on the next
        // unit, which is then decoded by itself.
        if (Utf8::isHighSurrogate(code) && i < units) {
            auto low = static_cast<std::uint32_t>(number(at + i * 2, 2));
            if (Utf8::isLowSurrogate(low)) {
                ++i;
                return Utf8::fromSurrogates(code, low);
            }
        }
        return Utf8::isHighSurrogate(code) || Utf8::isLowSurrogate(code) ? 0xFFFD : code;
    }

    // Whether count references of referenceSize_ bytes fit from at.
    bool referencesFit(std::size_t at, std::uint64_t count) const {
        // The division comes first so that the product cannot overflow.
        return count <= end_ / referenceSize_ && fits(at, count * referenceSize_);
    }
    std::uint64_t reference(std::size_t at, std::uint64_t i) const {
        return number(at + i * referenceSize_, referenceSize_);
    }

    std::optional<PlistValue> array(std::size_t at, unsigned nibble, int depth) {
        auto count = length(at, nibble);
        // Pays for all items at once, before the reserve and before object decodes them.
        if (!count || !referencesFit(at, *count) || !budget_.spendObjects(*count)) return std::nullopt;
        PlistValue::Array array;
        array.reserve(*count);
        for (std::uint64_t i = 0; i < *count; ++i) {
            auto item = object(reference(at, i), depth + 1);
            if (!item) return std::nullopt;
            array.push_back(std::move(*item));
        }
        return PlistValue(std::move(array));
    }

    std::optional<PlistValue> dictionary(std::size_t at, unsigned nibble, int depth) {
        auto count = length(at, nibble);
        // Each entry has two references. Bounding the count by end_ first keeps the doubling from
        // wrapping.
        if (!count || *count > end_ || !referencesFit(at, *count * 2) || !budget_.spendObjects(*count * 2))
            return std::nullopt;
        PlistValue::Dictionary dictionary;
        for (std::uint64_t i = 0; i < *count; ++i) {
            auto key = object(reference(at, i), depth + 1);
            if (!key || !key->asString()) return std::nullopt;
            // All key references come before the value references: with three entries, key 1
            // belongs to value reference 4.
            auto value = object(reference(at, *count + i), depth + 1);
            if (!value) return std::nullopt;
            // A repeated key keeps its last value.
            dictionary[*key->asString()] = std::move(*value);
        }
        // In place: GCC 12 at -O3 takes a moved-from temporary's variant for uninitialized.
        return std::optional<PlistValue>(std::in_place, std::move(dictionary));
    }

    const PlistValue::Data& data_;
    DecodeBudget& budget_;
    // One flag per object, set while that object is being decoded.
    std::vector<bool> inProgress_;
    std::uint64_t count_ = 0;
    std::size_t tableOffset_ = 0;
    // One past the last byte an object may use.
    std::size_t end_ = 0;
    std::size_t offsetSize_ = 0;
    std::size_t referenceSize_ = 0;
};
}  // namespace

// The budget is the caller's own, so what this read spends also counts in later reads that share
// it.
PlistValue BinaryPropertyListReader::read(const PlistValue::Data& data, DecodeBudget& budget) {
    auto value = Reader(data, budget).readAll();
    return value ? std::move(*value) : PlistValue();
}
