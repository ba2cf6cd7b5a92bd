#pragma once
#include <string_view>

// The platform's leading-number parses of a text. Both read "." as the decimal point whatever the
// process locale, skip leading white space, and give 0 when the text does not begin with a number.

// The longest leading decimal number: optional sign, digits with an optional point and fraction,
// optional exponent. Too large for a double gives an infinity of its sign, too small gives 0.
double doubleValue(std::string_view text);

// An optional sign and the leading decimal digits, clamped to the range of int.
int intValue(std::string_view text);
