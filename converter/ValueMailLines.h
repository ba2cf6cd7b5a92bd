#pragma once
#include <array>
#include <string>

// The four lines that mail one value as its fields show it (plain, milli, micro, nano), nano
// first: "≈ " + number + prefix letter + suffix, each line ending with "<br>".
std::string valueMailLines(const std::array<std::string, 4>& shownForms, const std::string& suffix);
