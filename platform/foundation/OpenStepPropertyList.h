#pragma once
#include <string_view>

#include "platform/foundation/PlistValue.h"

// The old property-list text syntax, as command-line defaults are written: a quoted string
// "a b" (with backslash escapes), a plain word of letters, digits and _$+/:.- (a string too),
// an array ( a, "b c" ) and a dictionary { k = v; }. The whole text must be one value; anything
// else gives null.
PlistValue parseOpenStepPropertyList(std::string_view text);
