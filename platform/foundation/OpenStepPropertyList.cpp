/*
 * A recursive-descent parser over the tokenizer's tokens. parseValue takes one token and, on an
 * opening bracket, hands over to parseArray or parseDictionary, which call it again one level
 * deeper. A failure travels up as nullopt through each level, so a half-read value is dropped and
 * parseWhole gives null.
 */
#include "platform/foundation/OpenStepPropertyList.h"

#include <optional>

#include "platform/foundation/PropertyListTokenizer.h"

namespace {
// Nesting deeper than this is refused rather than followed, so no text can exhaust the stack.
constexpr int maximumDepth = 64;

using Kind = PropertyListTokenizer::Kind;

class Parser {
public:
    explicit Parser(std::string_view text) : tokens_(text, PropertyListTokenizer::commandLineSyntax) {}

    PlistValue parseWhole() {
        auto value = parseValue(0);
        if (!value || tokens_.peek().kind != Kind::end) return {};
        return std::move(*value);
    }

private:
    std::optional<PlistValue> parseValue(int depth) {
        // The outermost value has depth 0, so 65 arrays nested in one another still parse and 66
        // do not.
        if (depth > maximumDepth) return std::nullopt;
        PropertyListTokenizer::Token token = tokens_.next();
        if (token.is('(')) return parseArray(depth);
        if (token.is('{')) return parseDictionary(depth);
        if (token.kind == Kind::quoted || token.kind == Kind::word) return PlistValue(std::move(token.text));
        return std::nullopt;
    }

    // "(" has been read.
    std::optional<PlistValue> parseArray(int depth) {
        PlistValue::Array array;
        if (tokens_.skip(')')) return PlistValue(std::move(array));
        while (true) {
            auto item = parseValue(depth + 1);
            if (!item) return std::nullopt;
            array.push_back(std::move(*item));
            if (tokens_.skip(')')) return PlistValue(std::move(array));
            if (!tokens_.skip(',')) return std::nullopt;
            // A comma may stand before the closing bracket: ( a, ) is an array of one.
            if (tokens_.skip(')')) return PlistValue(std::move(array));
        }
    }

    // "{" has been read.
    std::optional<PlistValue> parseDictionary(int depth) {
        PlistValue::Dictionary dictionary;
        while (!tokens_.skip('}')) {
            auto key = parseValue(depth + 1);
            // A key goes through parseValue too, so an array or dictionary in its place has to be
            // refused here.
            if (!key || !key->asString() || !tokens_.skip('=')) return std::nullopt;
            auto value = parseValue(depth + 1);
            // The semicolon is required after the last pair as well: { k = v } fails.
            if (!value || !tokens_.skip(';')) return std::nullopt;
            // A repeated key keeps its last value.
            dictionary[*key->asString()] = std::move(*value);
        }
        // In place: GCC 12 at -O3 takes a moved-from temporary's variant for uninitialized.
        return std::optional<PlistValue>(std::in_place, std::move(dictionary));
    }

    PropertyListTokenizer tokens_;
};
}  // namespace

PlistValue parseOpenStepPropertyList(std::string_view text) { return Parser(text).parseWhole(); }
