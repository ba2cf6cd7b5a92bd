#pragma once
#include <array>
#include <optional>
#include <string>

// The value rules shared by the main screen and the rate screens: index texts, the four prefix
// forms of a value, the number display and the labels beside the numbers.
//
// Prefix index: 0 nano, 1 micro, 2 milli, any other number (3, or -1 when no segment is
// selected) the plain unit. Time-unit index: the unit's place in timeUnits (model/TimeUnits.h).

// The "%d" text of a segment index, as the form record stores it.
std::string indexText(int index);
// nullopt (none chosen) for a null or empty text, else the text's leading integer.
std::optional<int> readIndex(const std::optional<std::string>& text);
// The value text's leading decimal number; 0 when it has none, ±inf when it is too large.
double readValue(const std::string& text);

// The value in the order plain, milli, micro, nano, each made from the value by one
// multiplication or division by 1e3, 1e6 or 1e9.
std::array<double, 4> prefixForms(double value, int prefixIndex);

// The C "%g" text of the number whatever the process locale: "0.012", "1.2e+07", "1e-09",
// "inf", "nan".
std::string displayText(double number);

// What the four result fields show: all "0" when the value text is exactly "0", all empty when
// the value otherwise reads as 0, else each form's display text.
std::array<std::string, 4> formTexts(const std::string& valueText, const std::array<double, 4>& forms);

// "/s" ... "/y" beside a result; empty for an index outside the table.
std::string unitLabel(int timeUnitIndex);
// " /s" ... " /y" in mail subjects and lines; empty for an index outside the table.
std::string unitSuffix(int timeUnitIndex);
// "n", "μ", "m" for 0, 1, 2; empty for any other index and for none chosen.
std::string prefixLetter(std::optional<int> prefixIndex);
