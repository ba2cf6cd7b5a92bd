/*
 * Turns stored texts and indexes into numbers and back into the texts on the screens. A value text
 * goes through readValue to prefixForms, and formTexts prints the four scaled numbers with
 * displayText. The functions keep no state of their own, so each result depends on the arguments
 * and the timeUnits table.
 */
#include "model/ValueForms.h"

#include <charconv>

#include "model/TimeUnits.h"
#include "platform/foundation/NSString.h"

std::string indexText(int index) { return std::to_string(index); }

std::optional<int> readIndex(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return intValue(*text);
}

double readValue(const std::string& text) { return doubleValue(text); }

// The value lands unscaled in the place of its own prefix: 5 with index 1 gives 5e-06, 0.005, 5
// and 5000.
std::array<double, 4> prefixForms(double value, int prefixIndex) {
    switch (prefixIndex) {
        case 0:
            return {value / 1e9, value / 1e6, value / 1e3, value};
        case 1:
            return {value / 1e6, value / 1e3, value, value * 1e3};
        case 2:
            return {value / 1e3, value, value * 1e3, value * 1e6};
        default:
            return {value, value * 1e3, value * 1e6, value * 1e9};
    }
}

std::string displayText(double number) {
    // to_chars with a precision is specified as printf "%.6g" in the C locale.
    char buffer[32];
    // to_chars writes no terminating zero, so the string is cut at result.ptr. The longest
    // six-digit result, such as "-1.23457e-308", fits easily in 32 characters.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

std::array<std::string, 4> formTexts(const std::string& valueText, const std::array<double, 4>& forms) {
    // The exact text is tested before the number: "0" gives four zeros, while "0.0" or a text
    // without a number gives four empty ones.
    if (valueText == "0") return {"0", "0", "0", "0"};
    if (readValue(valueText) == 0) return {};
    return {displayText(forms[0]), displayText(forms[1]), displayText(forms[2]), displayText(forms[3])};
}

std::string unitLabel(int timeUnitIndex) {
    // Tested before the cast, which would turn a negative index into a huge one.
    if (timeUnitIndex < 0 || timeUnitIndex >= timeUnitCount) return {};
    return std::string(timeUnits[static_cast<std::size_t>(timeUnitIndex)].label);
}

std::string unitSuffix(int timeUnitIndex) {
    std::string label = unitLabel(timeUnitIndex);
    return label.empty() ? label : " " + label;
}

std::string prefixLetter(std::optional<int> prefixIndex) {
    if (!prefixIndex) return {};
    switch (*prefixIndex) {
        case 0:
            return "n";
        case 1:
            return "\u03bc";
        case 2:
            return "m";
        default:
            return {};
    }
}
