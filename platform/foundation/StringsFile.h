#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>

// Reads a string table in the platform's text form: "key" = "value"; pairs with C-style comments,
// UTF-8. Escapes \" \\ \n \t \r and \Uxxxx (four hex digits; a UTF-16 surrogate pair is two of
// them) are understood. Malformed text ends the table where it stops making sense; what came
// before is kept. Reading never throws.
class StringsFile {
public:
    struct Table {
        std::map<std::string, std::string> strings;
        // The line (counted from 1) of the entry where malformed text ended the table, or none
        // when the table was read to its end.
        std::optional<std::size_t> malformedLine;
    };

    static Table parse(const std::string& text);
};
