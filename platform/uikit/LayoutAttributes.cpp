/*
 * Converts attribute text to typed values in stateless functions that consume the whole string or
 * throw, so trailing characters are not silently dropped. Splitting a list is the exception: it
 * accepts whatever text it gets.
 */
#include "platform/uikit/LayoutAttributes.h"

#include <sstream>

#include "platform/uikit/LayoutNode.h"

CGRect LayoutAttributes::rect(const std::string& text) {
    std::istringstream in(text);
    CGRect rect;
    if (!(in >> rect.x >> rect.y >> rect.width >> rect.height))
        throw LayoutError("malformed frame '" + text + "': expected 'x y width height'");
    // A fifth token is an error: "0 0 320 480 7" fills the four numbers and still leaves "7" to
    // read.
    std::string rest;
    if (in >> rest) throw LayoutError("malformed frame '" + text + "': expected 'x y width height'");
    return rect;
}

bool LayoutAttributes::boolean(const std::string& text) {
    if (text == "YES") return true;
    if (text == "NO") return false;
    throw LayoutError("malformed boolean '" + text + "': expected YES or NO");
}

int LayoutAttributes::integer(const std::string& text) {
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoi stops at the first character that is no digit: "12px" gives 12 with used at 2 against a
    // size of 4. Text without a number, or out of int range, arrives here with used at 0.
    if (used == 0 || used != text.size()) throw LayoutError("malformed number '" + text + "'");
    return value;
}

std::vector<std::string> LayoutAttributes::list(const std::string& text) {
    std::vector<std::string> items;
    std::string::size_type start = 0;
    while (true) {
        auto bar = text.find('|', start);
        // Empty pieces are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty
        // item.
        items.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return items;
}
