#include "platform/foundation/StringsFile.h"

#include <cstdint>
#include <optional>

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
                case 'U': {
                    if (pos_ + 4 > text_.size()) return std::nullopt;
                    std::uint32_t code = std::stoul(text_.substr(pos_, 4), nullptr, 16);
                    pos_ += 4;
                    appendUtf8(out, code);
                    break;
                }
                default: out += e;
            }
        }
        return std::nullopt;
    }

private:
    static void appendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    const std::string& text_;
    std::size_t pos_ = 0;
};
}  // namespace

std::map<std::string, std::string> StringsFile::parse(const std::string& text) {
    std::map<std::string, std::string> table;
    Reader reader(text);
    while (!reader.atEnd()) {
        auto key = reader.quoted();
        if (!key || !reader.expect('=')) break;
        auto value = reader.quoted();
        if (!value || !reader.expect(';')) break;
        table[*key] = *value;
    }
    return table;
}
