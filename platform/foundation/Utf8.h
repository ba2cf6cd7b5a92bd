#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Code points as UTF-8, and the UTF-16 surrogate pairs the property-list formats write them in.
// Inline: the binary reader and writer call them once a character of texts up to megabytes long.
namespace Utf8 {
inline bool isHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
inline bool isLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The code point a high and a low surrogate stand for together.
inline std::uint32_t fromSurrogates(std::uint32_t high, std::uint32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// The high and the low surrogate that stand for a code point from U+10000 on.
inline std::uint32_t highSurrogate(std::uint32_t code) { return 0xD800 + ((code - 0x10000) >> 10); }
inline std::uint32_t lowSurrogate(std::uint32_t code) { return 0xDC00 + ((code - 0x10000) & 0x3FF); }

// How many bytes append writes for the code point.
inline std::size_t size(std::uint32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

// Appends the code point's UTF-8 bytes. The caller gives a code point, not a surrogate.
inline void append(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the run of ASCII other than NUL that starts at i, taken eight bytes at a time.
inline std::size_t asciiRunLength(std::string_view text, std::size_t i) {
    constexpr std::uint64_t highBits = 0x8080808080808080, lowBits = 0x0101010101010101;
    const std::size_t start = i;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        // A byte with its high bit set, or a zero byte.
        if ((word | ((word - lowBits) & ~word)) & highBits) break;
    }
    while (i < text.size() && text[i] != 0 && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i - start;
}

// The length of the valid UTF-8 sequence at i, other than a NUL; 0 when the byte there starts
// none: no overlong forms, no surrogates, nothing beyond U+10FFFF.
inline std::size_t sequenceLength(std::string_view text, std::size_t i) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = c < 0x80 ? 1 : c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3
                       : c >= 0xF0 && c < 0xF5 ? 4 : 0;
    if (length == 0 || c == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    if (length >= 3) {
        auto second = static_cast<unsigned char>(text[i + 1]);
        if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second >= 0xA0) || (c == 0xF0 && second < 0x90) ||
            (c == 0xF4 && second >= 0x90))
            return 0;
    }
    return length;
}

// Walks a text as it is written into a property list: each run of ASCII other than NUL whole, as
// asciiRun(from, length), every other character as codePoint(code), where a byte that is no part
// of valid UTF-8, and a NUL, is U+FFFD.
template <class AsciiRun, class CodePoint>
void forEachWritable(std::string_view text, AsciiRun&& asciiRun, CodePoint&& codePoint) {
    for (std::size_t i = 0; i < text.size();) {
        if (std::size_t run = asciiRunLength(text, i)) {
            asciiRun(i, run);
            i += run;
            continue;
        }
        std::size_t length = sequenceLength(text, i);
        if (length == 0) {
            codePoint(std::uint32_t{0xFFFD});
            ++i;
            continue;
        }
        std::uint32_t code = static_cast<unsigned char>(text[i]) & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        codePoint(code);
        i += length;
    }
}
}  // namespace Utf8
