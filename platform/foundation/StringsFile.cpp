#include "platform/foundation/StringsFile.h"

#include <algorithm>
#include <cstdint>

namespace {
class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    void skipSpaceAndComments() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++pos_;
            } else if (text_.compare(pos_, 2, "//") == 0) {
                auto end = text_.find('\n', pos_);
                pos_ = end == std::string::npos ? text_.size() : end;
            } else if (text_.compare(pos_, 2, "/*") == 0) {
                auto end = text_.find("*/", pos_ + 2);
                pos_ = end == std::string::npos ? text_.size() : end + 2;
            } else {
                return;
            }
        }
    }

    bool atEnd() {
        skipSpaceAndComments();
        return pos_ >= text_.size();
    }

    std::size_t position() const { return pos_; }
    std::size_t lineAt(std::size_t position) const {
        return 1 + static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + position, '\n'));
    }

    bool expect(char c) {
        skipSpaceAndComments();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    std::optional<std::string> quoted() {
        if (!expect('"')) return std::nullopt;
        std::string out;
        while (pos_ < text_.size()) {
            char c = text_[pos_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) break;
            char e = text_[pos_++];
            switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'U':
                    if (!unicodeEscape(out)) return std::nullopt;
                    break;
                default: out += e;
            }
        }
        return std::nullopt;
    }

private:
    // The four hex digits after "\U"; nothing when they are not four hex digits.
    std::optional<std::uint32_t> hexUnit() {
        if (pos_ + 4 > text_.size()) return std::nullopt;
        std::uint32_t unit = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            char c = text_[pos_ + i];
            int digit = c >= '0' && c <= '9' ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return std::nullopt;
            unit = unit * 16 + static_cast<std::uint32_t>(digit);
        }
        pos_ += 4;
        return unit;
    }

    // "\U" has been read. A high surrogate must be followed by "\U" and a low one; a lone
    // surrogate is malformed, as it has no UTF-8 form.
    bool unicodeEscape(std::string& out) {
        std::optional<std::uint32_t> unit = hexUnit();
        if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) return false;
        std::uint32_t code = *unit;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (text_.compare(pos_, 2, "\\U") != 0) return false;
            pos_ += 2;
            std::optional<std::uint32_t> low = hexUnit();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
        }
        appendUtf8(out, code);
        return true;
    }

    static void appendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    const std::string& text_;
    std::size_t pos_ = 0;
};
}  // namespace

StringsFile::Table StringsFile::parse(const std::string& text) {
    Table table;
    Reader reader(text);
    while (!reader.atEnd()) {
        const std::size_t start = reader.position();
        auto key = reader.quoted();
        std::optional<std::string> value;
        if (key && reader.expect('=')) value = reader.quoted();
        if (!value || !reader.expect(';')) {
            table.malformedLine = reader.lineAt(start);
            break;
        }
        table.strings[*key] = *value;
    }
    return table;
}
