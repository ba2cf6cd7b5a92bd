/*
 * Parses the number at the front of a text. doubleValue marks out the longest valid number by hand
 * and only then has strtod_l convert that span, while intValue adds up the digits itself and
 * clamps.
 */
#include "platform/foundation/NSString.h"

#include <climits>
#include <clocale>
#include <cstdlib>
#include <string>

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    return i;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}
}  // namespace

double doubleValue(std::string_view text) {
    std::size_t start = skipSpace(text);
    std::size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = i;
    std::size_t end = skipDigits(text, i);
    bool hasDigits = end > mantissa;
    if (end < text.size() && text[end] == '.') {
        std::size_t fraction = skipDigits(text, end + 1);
        // Digits on one side of the point are enough: "5." and ".5" are numbers, a lone "." is
        // not.
        hasDigits = hasDigits || fraction > end + 1;
        end = fraction;
    }
    if (!hasDigits) return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        std::size_t exponentEnd = skipDigits(text, exponent);
        // An exponent without digits is left out of the span, so "2e+x" gives 2.
        if (exponentEnd > exponent) end = exponentEnd;
    }

    // The span is a plain decimal number, so strtod in the C locale reads exactly it: an overflow
    // gives HUGE_VAL with the sign, an underflow 0, whatever the process locale says.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // The copy ends the span with the null strtod_l needs and hides what follows: "0x10" is cut to
    // "0", not read as hexadecimal.
    std::string number(text.substr(start, end - start));
    return strtod_l(number.c_str(), nullptr, cLocale);
}

int intValue(std::string_view text) {
    std::size_t i = skipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Stops before value can overflow. 2147483648 itself is let through, because its negative
        // is exactly INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
