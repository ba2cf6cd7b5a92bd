#pragma once
#include <map>
#include <string>

// Reads a string table in the platform's text form: "key" = "value"; pairs with C-style comments,
// UTF-8. Escapes \" \\ \n \t and \Uxxxx are understood. Malformed text ends the table where it
// stops making sense; what came before is kept.
class StringsFile {
public:
    static std::map<std::string, std::string> parse(const std::string& text);
};
