#include "platform/foundation/OpenStepPropertyList.h"

#include <optional>

namespace {
// Nesting deeper than this is refused rather than followed, so no text can exhaust the stack.
constexpr int maximumDepth = 64;

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    PlistValue parseWhole() {
        auto value = parseValue(0);
        skipSpace();
        if (!value || pos_ != text_.size()) return {};
        return std::move(*value);
    }

private:
    static bool isWordChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("_$+/:.-").find(c) != std::string_view::npos;
    }

    void skipSpace() {
        while (pos_ < text_.size() && std::string_view(" \t\n\r\f\v").find(text_[pos_]) !=
                                          std::string_view::npos)
            ++pos_;
    }

    bool take(char c) {
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    std::optional<PlistValue> parseValue(int depth) {
        if (depth > maximumDepth) return std::nullopt;
        skipSpace();
        if (pos_ >= text_.size()) return std::nullopt;
        char c = text_[pos_];
        if (c == '(') return parseArray(depth);
        if (c == '{') return parseDictionary(depth);
        if (c == '"') return parseQuoted();
        if (isWordChar(c)) {
            std::size_t start = pos_;
            while (pos_ < text_.size() && isWordChar(text_[pos_])) ++pos_;
            return PlistValue(std::string(text_.substr(start, pos_ - start)));
        }
        return std::nullopt;
    }

    std::optional<PlistValue> parseArray(int depth) {
        ++pos_;
        PlistValue::Array array;
        if (take(')')) return PlistValue(std::move(array));
        while (true) {
            auto item = parseValue(depth + 1);
            if (!item) return std::nullopt;
            array.push_back(std::move(*item));
            if (take(')')) return PlistValue(std::move(array));
            if (!take(',')) return std::nullopt;
            if (take(')')) return PlistValue(std::move(array));
        }
    }

    std::optional<PlistValue> parseDictionary(int depth) {
        ++pos_;
        PlistValue::Dictionary dictionary;
        while (!take('}')) {
            auto key = parseValue(depth + 1);
            if (!key || !key->asString() || !take('=')) return std::nullopt;
            auto value = parseValue(depth + 1);
            if (!value || !take(';')) return std::nullopt;
            dictionary[*key->asString()] = std::move(*value);
        }
        return PlistValue(std::move(dictionary));
    }

    // A double-quoted string; \n \t \r and \" \\ are escapes, any other escaped byte stands as is.
    std::optional<PlistValue> parseQuoted() {
        ++pos_;
        std::string text;
        while (pos_ < text_.size()) {
            char c = text_[pos_++];
            if (c == '"') return PlistValue(std::move(text));
            if (c == '\\') {
                if (pos_ >= text_.size()) break;
                char e = text_[pos_++];
                text += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
            } else {
                text += c;
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};
}  // namespace

PlistValue parseOpenStepPropertyList(std::string_view text) { return Parser(text).parseWhole(); }
