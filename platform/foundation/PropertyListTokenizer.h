#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Splits text in the old property-list text syntax into tokens: double-quoted strings with
// backslash escapes, plain words of letters, digits and _$+/:.-, and single characters of
// punctuation, with white space between them. Command-line defaults and the bundle's string
// tables write this syntax with small differences; each names its own Syntax.
class PropertyListTokenizer {
public:
    struct Syntax {
        // The characters skipped between tokens.
        std::string_view space;
        // Whether "//" to the end of the line and "/* ... */" are skipped as space.
        bool comments;
        // Whether "\U" and four hex digits in a quoted string is a UTF-16 unit (a surrogate pair
        // is two of them). Without, "\U" stands for "U", as any other escaped character that is
        // not n, t or r stands for itself.
        bool unicodeEscapes;
    };
    static constexpr Syntax commandLineSyntax{" \t\n\r\f\v", false, false};
    static constexpr Syntax stringsFileSyntax{" \t\n\r", true, true};

    enum class Kind {
        end,
        quoted,
        word,
        punctuation,
        // A quoted string without its closing quote, or with an escape that stands for nothing.
        malformed,
    };

    struct Token {
        Kind kind = Kind::end;
        // A quoted string's text with its escapes resolved, a word, or the punctuation character.
        std::string text;
        // Where the token starts in the text.
        std::size_t offset = 0;

        bool is(char punctuation) const { return kind == Kind::punctuation && text[0] == punctuation; }
    };

    PropertyListTokenizer(std::string_view text, Syntax syntax) : text_(text), syntax_(syntax) {}

    // The next token, which stays next.
    const Token& peek();
    // The next token; the one after it becomes next.
    Token next();
    // Moves past the next token when it is this punctuation character.
    bool skip(char punctuation);

    // The line, counted from 1, that the offset lies on.
    std::size_t lineAt(std::size_t offset) const;

private:
    void skipSpace();
    Token scan();
    Token quoted(std::size_t start);
    bool unicodeEscape(std::string& out);
    std::optional<std::uint32_t> hexUnit();

    std::string_view text_;
    Syntax syntax_;
    std::size_t pos_ = 0;
    std::optional<Token> next_;
};
