#pragma once
#include <clocale>
#include <cstdlib>

// Switches the whole process to a locale whose decimal separator is a comma (the build compiles
// one into QUORVANE_TEST_LOCALES), and back to "C" afterwards. locale() is null when there is none.
class CommaDecimalLocale {
public:
    CommaDecimalLocale() {
        if (*QUORVANE_TEST_LOCALES) setenv("LOCPATH", QUORVANE_TEST_LOCALES, 1);
        locale_ = std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~CommaDecimalLocale() { std::setlocale(LC_ALL, "C"); }
    const char* locale() const { return locale_; }

private:
    const char* locale_;
};
