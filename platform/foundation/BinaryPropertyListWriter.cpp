#include "platform/foundation/BinaryPropertyListWriter.h"

#include <cstring>
#include <limits>
#include <utility>
#include <variant>

#include "platform/foundation/Utf8.h"

namespace {
class Writer {
public:
    // Data and ASCII texts of at least externalMinimum bytes stay where they are, as pieces.
    explicit Writer(std::size_t externalMinimum) : externalMinimum_(externalMinimum) {}

    bool add(const PlistValue& value) { return collect(value) != noObject; }

    BinaryPropertyListWriter::Pieces pieces() {
        referenceSize_ = sizeFor(objects_.size() - 1);
        // The copied texts and data are most of the writer's bytes; it then grows them once.
        out_.reserve(payloadBytes_ + objects_.size() * (16 + 2 * referenceSize_));
        out_.assign({'b', 'p', 'l', 'i', 's', 't', '0', '0'});
        std::vector<std::uint64_t> offsets;
        offsets.reserve(objects_.size());
        for (const auto& object : objects_) {
            offsets.push_back(position());
            if (const auto* key = std::get_if<const std::string*>(&object.item))
                writeString(**key);
            else
                writeValue(*std::get<const PlistValue*>(object.item), object.references);
        }
        const std::uint64_t tableOffset = position();
        const std::size_t offsetSize = sizeFor(tableOffset);
        for (auto offset : offsets) number(offset, offsetSize);
        out_.insert(out_.end(), 6, 0);
        out_.push_back(static_cast<std::uint8_t>(offsetSize));
        out_.push_back(static_cast<std::uint8_t>(referenceSize_));
        number(objects_.size(), 8);
        number(0, 8);
        number(tableOffset, 8);

        const std::size_t size = position();
        BinaryPropertyListWriter::Pieces pieces{std::move(out_), {}, size};
        const std::uint8_t* own = pieces.own.data();
        std::size_t copied = 0;
        for (const auto& [at, bytes] : external_) {
            if (at > copied) pieces.spans.emplace_back(own + copied, at - copied);
            pieces.spans.push_back(bytes);
            copied = at;
        }
        if (pieces.own.size() > copied) pieces.spans.emplace_back(own + copied, pieces.own.size() - copied);
        return pieces;
    }

private:
    static constexpr std::uint64_t noObject = ~std::uint64_t{0};

    struct Object {
        std::variant<const PlistValue*, const std::string*> item;
        // A container's entries; a dictionary's keys first, then its values.
        std::vector<std::uint64_t> references;
    };

    // Numbers every object, the containers before what they hold; noObject when a null is met.
    std::uint64_t collect(const PlistValue& value) {
        if (value.isNull()) return noObject;
        const std::uint64_t index = objects_.size();
        objects_.push_back({&value, {}});
        if (const auto* text = value.asString()) payloadBytes_ += copiedSize(text->size());
        if (const auto* data = value.asData()) payloadBytes_ += copiedSize(data->size());
        std::vector<std::uint64_t> references;
        if (const auto* array = value.asArray()) {
            for (const auto& item : *array) {
                references.push_back(collect(item));
                if (references.back() == noObject) return noObject;
            }
        } else if (const auto* dictionary = value.asDictionary()) {
            std::vector<std::uint64_t> values;
            for (const auto& [key, item] : *dictionary) {
                references.push_back(objects_.size());
                objects_.push_back({&key, {}});
                payloadBytes_ += key.size();
                values.push_back(collect(item));
                if (values.back() == noObject) return noObject;
            }
            references.insert(references.end(), values.begin(), values.end());
        }
        objects_[index].references = std::move(references);
        return index;
    }

    static std::size_t sizeFor(std::uint64_t largest) {
        return largest < 1u << 8 ? 1 : largest < 1u << 16 ? 2 : largest <= 0xFFFFFFFFu ? 4 : 8;
    }

    void number(std::uint64_t value, std::size_t size) {
        for (std::size_t i = size; i-- > 0;) out_.push_back(static_cast<std::uint8_t>(value >> (i * 8)));
    }

    // A marker with a count: in its low nibble, or after it as an integer object from 15 on.
    void marker(unsigned kind, std::uint64_t count) {
        if (count < 15) {
            out_.push_back(static_cast<std::uint8_t>(kind << 4 | count));
            return;
        }
        out_.push_back(static_cast<std::uint8_t>(kind << 4 | 0xF));
        writeInteger(static_cast<std::int64_t>(count));
    }

    void writeInteger(std::int64_t value) {
        // Negative numbers take eight bytes, as the platform writes them.
        std::size_t size = value < 0 ? 8 : sizeFor(static_cast<std::uint64_t>(value));
        unsigned power = size == 1 ? 0 : size == 2 ? 1 : size == 4 ? 2 : 3;
        out_.push_back(static_cast<std::uint8_t>(0x10 | power));
        number(static_cast<std::uint64_t>(value), size);
    }

    void writeValue(const PlistValue& value, const std::vector<std::uint64_t>& references) {
        if (const auto* b = value.asBool()) {
            out_.push_back(*b ? 0x09 : 0x08);
        } else if (const auto* i = value.asInteger()) {
            writeInteger(*i);
        } else if (const auto* r = value.asReal()) {
            std::uint64_t bits;
            std::memcpy(&bits, r, 8);
            out_.push_back(0x23);
            number(bits, 8);
        } else if (const auto* s = value.asString()) {
            writeString(*s);
        } else if (const auto* d = value.asData()) {
            marker(0x4, d->size());
            payload(d->data(), d->size());
        } else if (const auto* u = value.asUid()) {
            std::size_t size = sizeFor(u->value);
            out_.push_back(static_cast<std::uint8_t>(0x80 | (size - 1)));
            number(u->value, size);
        } else {
            // An array or a dictionary, whose references count its keys and its values.
            bool isArray = value.asArray() != nullptr;
            marker(isArray ? 0xA : 0xD, isArray ? references.size() : references.size() / 2);
            for (auto reference : references) number(reference, referenceSize_);
        }
    }

    void writeString(const std::string& text) {
        if (Utf8::asciiRunLength(text, 0) == text.size()) {
            marker(0x5, text.size());
            payload(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
            return;
        }
        std::vector<std::uint16_t> units;
        units.reserve(text.size());
        Utf8::forEachWritable(
            text, [&](std::size_t from, std::size_t length) { units.insert(units.end(), text.begin() + from, text.begin() + from + length); },
            [&](std::uint32_t code) {
                if (code < 0x10000) {
                    units.push_back(static_cast<std::uint16_t>(code));
                    return;
                }
                units.push_back(static_cast<std::uint16_t>(Utf8::highSurrogate(code)));
                units.push_back(static_cast<std::uint16_t>(Utf8::lowSurrogate(code)));
            });
        marker(0x6, units.size());
        for (auto unit : units) number(unit, 2);
    }

    // Bytes of the value's own, copied or left where they are as a piece after the writer's
    // bytes so far.
    void payload(const std::uint8_t* bytes, std::size_t size) {
        if (size < externalMinimum_) {
            out_.insert(out_.end(), bytes, bytes + size);
            return;
        }
        external_.push_back({out_.size(), {bytes, size}});
        externalBytes_ += size;
    }

    // What a text or data of that size adds to the writer's bytes, about.
    std::size_t copiedSize(std::size_t size) const { return size < externalMinimum_ ? size : 0; }

    // Where the next byte goes in the whole list.
    std::uint64_t position() const { return out_.size() + externalBytes_; }

    const std::size_t externalMinimum_;
    std::vector<Object> objects_;
    std::size_t payloadBytes_ = 0;
    std::size_t referenceSize_ = 1;
    PlistValue::Data out_;
    // The pieces left where they are, each with the size of the writer's bytes before it.
    std::vector<std::pair<std::size_t, std::span<const std::uint8_t>>> external_;
    std::size_t externalBytes_ = 0;
};
}  // namespace

PlistValue::Data BinaryPropertyListWriter::write(const PlistValue& value) {
    Writer writer(std::numeric_limits<std::size_t>::max());
    if (!writer.add(value)) return {};
    return writer.pieces().own;
}

BinaryPropertyListWriter::Pieces BinaryPropertyListWriter::writeInPieces(const PlistValue& value) {
    // Shorter runs cost less to copy than to hand over as a piece of their own.
    Writer writer(std::size_t{64} << 10);
    if (!writer.add(value)) return {};
    return writer.pieces();
}
