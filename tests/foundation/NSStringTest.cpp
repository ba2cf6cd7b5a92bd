/*
 * Feeds doubleValue and intValue text with leading space, signs, trailing junk and values out of
 * range, and checks that they read the longest valid prefix and give 0 where there is none. A
 * separate test switches to a locale with a decimal comma to show that only the point counts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/foundation/NSString.h"
#include "tests/support/TestLocale.h"

TEST(NSString, DoubleValueReadsTheLongestLeadingDecimalNumber) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12},         {"  \t12.5", 12.5}, {"12abc", 12},     {"-0", 0},
        {"+3", 3},          {".5", 0.5},        {"5.", 5},         {"-.25e2x", -25},
        {"1e-09", 1e-09},   {"1e", 1},          {"1e+", 1},        {"2E3", 2000},
        {"", 0},            {"abc", 0},         {".", 0},          {"-", 0},
        {"0x1A", 0},        {"inf", 0},         {"nan", 0},        {"1,5", 1},
        {"\xff\xfe""12", 0}, {"12\xff", 12},    {"1e-999", 0},     {"00012", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(doubleValue(c.text), c.value);
    }
    EXPECT_EQ(doubleValue("1e999"), HUGE_VAL);
    EXPECT_EQ(doubleValue("-1e999"), -HUGE_VAL);
    // About a million digits overflow to infinity. Below, as many zeros put the 1 far under the
    // smallest double, so the result is 0.
    EXPECT_EQ(doubleValue(std::string(1 << 20, '9')), HUGE_VAL);
    EXPECT_EQ(doubleValue("0." + std::string(1 << 20, '0') + "1"), 0);
}

TEST(NSString, DoubleValueIgnoresTheProcessLocale) {
    CommaDecimalLocale comma;
    if (!comma.locale()) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
    // strtod follows the process locale, so this proves the comma is active. Without it the two
    // checks below would pass even for a locale-dependent reader.
    ASSERT_EQ(std::strtod("1,5", nullptr), 1.5) << "the locale is in force";
    EXPECT_EQ(doubleValue("1.5"), 1.5);
    EXPECT_EQ(doubleValue("1,5"), 1);
}

TEST(NSString, IntValueReadsTheLeadingInteger) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"2", 2},   {"-1", -1}, {" 3x", 3}, {"+4", 4}, {"2.9", 2}, {"", 0}, {"x", 0},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"2147483647", INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(intValue(c.text), c.value);
    }
}
