#pragma once
#include <string>
#include <vector>

#include "platform/uikit/CGGeometry.h"

// Parsing of attribute texts of layout resources. A malformed text throws LayoutError.
class LayoutAttributes {
public:
    static CGRect rect(const std::string& text);  // "x y width height"
    static bool boolean(const std::string& text);  // "YES" / "NO"
    static int integer(const std::string& text);
    static std::vector<std::string> list(const std::string& text);  // "a|b|c"
};
