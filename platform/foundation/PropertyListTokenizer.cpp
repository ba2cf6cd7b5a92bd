/*
 * Cuts the text into tokens on demand, holding at most one token ahead. peek fills that slot
 * through scan, and next and skip empty it, so the read position already lies past a token that
 * has only been peeked at. scan drops space, then chooses the token's kind from its first
 * character. A failed escape or an unclosed quote comes back as a malformed token rather than an
 * exception.
 */
#include "platform/foundation/PropertyListTokenizer.h"

#include <algorithm>

#include "platform/foundation/Utf8.h"

namespace {
// The slash counts as a word character, so a comment is seen only where a token would start:
// "a//b" is one word even when comments are on.
bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_$+/:.-").find(c) != std::string_view::npos;
}
}  // namespace

// The reference is good only until next or skip empties the slot.
const PropertyListTokenizer::Token& PropertyListTokenizer::peek() {
    if (!next_) next_ = scan();
    return *next_;
}

PropertyListTokenizer::Token PropertyListTokenizer::next() {
    peek();
    Token token = std::move(*next_);
    // Without the reset, the following peek would hand out the moved-from token again.
    next_.reset();
    return token;
}

bool PropertyListTokenizer::skip(char punctuation) {
    if (!peek().is(punctuation)) return false;
    next_.reset();
    return true;
}

std::size_t PropertyListTokenizer::lineAt(std::size_t offset) const {
    return 1 + static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + offset, '\n'));
}

void PropertyListTokenizer::skipSpace() {
    while (pos_ < text_.size()) {
        if (syntax_.space.find(text_[pos_]) != std::string_view::npos) {
            ++pos_;
        } else if (syntax_.comments && text_.substr(pos_, 2) == "//") {
            auto end = text_.find('\n', pos_);
            pos_ = end == std::string_view::npos ? text_.size() : end;
        } else if (syntax_.comments && text_.substr(pos_, 2) == "/*") {
            auto end = text_.find("*/", pos_ + 2);
            pos_ = end == std::string_view::npos ? text_.size() : end + 2;
        } else {
            return;
        }
    }
}

PropertyListTokenizer::Token PropertyListTokenizer::scan() {
    skipSpace();
    const std::size_t start = pos_;
    // The position stays put, so each further scan gives end again.
    if (pos_ >= text_.size()) return {Kind::end, {}, start};
    const char c = text_[pos_];
    if (c == '"') return quoted(start);
    if (isWordChar(c)) {
        while (pos_ < text_.size() && isWordChar(text_[pos_])) ++pos_;
        return {Kind::word, std::string(text_.substr(start, pos_ - start)), start};
    }
    ++pos_;
    return {Kind::punctuation, std::string(1, c), start};
}

PropertyListTokenizer::Token PropertyListTokenizer::quoted(std::size_t start) {
    ++pos_;
    std::string text;
    while (pos_ < text_.size()) {
        const char c = text_[pos_++];
        if (c == '"') return {Kind::quoted, std::move(text), start};
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash as the last character leaves the string unclosed.
        if (pos_ >= text_.size()) break;
        const char e = text_[pos_++];
        switch (e) {
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            case 'r': text += '\r'; break;
            case 'U':
                if (!syntax_.unicodeEscapes) text += e;
                else if (!unicodeEscape(text)) return {Kind::malformed, {}, start};
                break;
            // Covers the escaped quote and backslash too, which stand for themselves.
            default: text += e;
        }
    }
    return {Kind::malformed, {}, start};
}

// "\U" has been read. A high surrogate must be followed by "\U" and a low one; a lone surrogate
// is malformed, as it has no UTF-8 form.
bool PropertyListTokenizer::unicodeEscape(std::string& out) {
    std::optional<std::uint32_t> unit = hexUnit();
    if (!unit || Utf8::isLowSurrogate(*unit)) return false;
    std::uint32_t code = *unit;
    if (Utf8::isHighSurrogate(code)) {
        if (text_.substr(pos_, 2) != "\\U") return false;
        pos_ += 2;
        std::optional<std::uint32_t> low = hexUnit();
        if (!low || !Utf8::isLowSurrogate(*low)) return false;
        // For example, D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        code = Utf8::fromSurrogates(code, *low);
    }
    Utf8::append(out, code);
    return true;
}

// The four hex digits at the position; nothing when they are not four hex digits.
std::optional<std::uint32_t> PropertyListTokenizer::hexUnit() {
    if (pos_ + 4 > text_.size()) return std::nullopt;
    std::uint32_t unit = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = text_[pos_ + i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        unit = unit * 16 + static_cast<std::uint32_t>(digit);
    }
    // The position moves only once all four digits are good; "00e9" gives 14 * 16 + 9 = 233.
    pos_ += 4;
    return unit;
}
