/*
 * Checks the path from a typed value to the four texts shown for it: the text is read as a number,
 * the number is scaled to plain, milli, micro and nano forms, and each form is turned into display
 * text. Most checks are tables of inputs with exact expected texts or doubles. Further tests cover
 * number texts under a locale with a decimal comma, very long inputs, and the texts and labels
 * that belong to unit and prefix indexes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "model/ValueForms.h"
#include "tests/support/TestLocale.h"

namespace {
// The typed text goes to formTexts() beside the scaled numbers because the number alone cannot
// settle the zero rule: "0" shows four zeros, while "0.0" also reads as 0 but shows four empty
// texts.
std::array<std::string, 4> shown(const std::string& valueText, int prefixIndex) {
    return formTexts(valueText, prefixForms(readValue(valueText), prefixIndex));
}
}  // namespace

TEST(ValueForms, ResultFieldsShowPrefixFormsAndZeroRules) {
    using Texts = std::array<std::string, 4>;  // plain, milli, micro, nano
    // For "12" with prefix index 2 the value is taken as milli: 12 / 1000 gives the plain 0.012,
    // milli stays 12, and micro and nano are 12000 and 1.2e+07. The indexes -1 and 7 give the same
    // texts as 3, which means no prefix.
    struct Case {
        const char* valueText;
        int prefixIndex;
        Texts texts;
    } cases[] = {
        {"12", 2, {"0.012", "12", "12000", "1.2e+07"}},
        {"1", 0, {"1e-09", "1e-06", "0.001", "1"}},
        {"1", 1, {"1e-06", "0.001", "1", "1000"}},
        {"123456789", 3, {"1.23457e+08", "1.23457e+11", "1.23457e+14", "1.23457e+17"}},
        {"123456789", -1, {"1.23457e+08", "1.23457e+11", "1.23457e+14", "1.23457e+17"}},
        {"123456789", 7, {"1.23457e+08", "1.23457e+11", "1.23457e+14", "1.23457e+17"}},
        {"-2.5", 2, {"-0.0025", "-2.5", "-2500", "-2.5e+06"}},
        {"12abc", 2, {"0.012", "12", "12000", "1.2e+07"}},
        {" 12", 2, {"0.012", "12", "12000", "1.2e+07"}},
        {"0.0001", 3, {"0.0001", "0.1", "100", "100000"}},
        {"999999.5", 3, {"1e+06", "1e+09", "1e+12", "1e+15"}},
        {"0", 2, {"0", "0", "0", "0"}},
        {"0", -1, {"0", "0", "0", "0"}},
        {"0.0", 2, {}},
        {"00", 2, {}},
        {"-0", 2, {}},
        {"", 2, {}},
        {"abc", 2, {}},
        {" 0", 2, {}},
        // What the value rules leave open: hexadecimal and written infinities read as 0, an
        // exponent too large for a double reads as infinity and shows as "inf".
        {"0x1A", 3, {}},
        {"inf", 3, {}},
        {"nan", 3, {}},
        {"1e999", 3, {"inf", "inf", "inf", "inf"}},
        {"-1e999", 0, {"-inf", "-inf", "-inf", "-inf"}},
        {"1e300", 3, {"1e+300", "1e+303", "1e+306", "inf"}},
        {"\xff\xfe", 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.valueText) + " prefix " + std::to_string(c.prefixIndex));
        EXPECT_EQ(shown(c.valueText, c.prefixIndex), c.texts);
    }
}

TEST(ValueForms, EachFormIsOneOperationOnTheValue) {
    // For this value chained or reciprocal arithmetic gives different doubles.
    const double v = 538.795;
    // The doubles are compared exactly, without a tolerance, because a different order of
    // operations may change only the last bits.
    EXPECT_EQ(prefixForms(v, 0), (std::array<double, 4>{v / 1e9, v / 1e6, v / 1e3, v}));
    EXPECT_EQ(prefixForms(v, 1), (std::array<double, 4>{v / 1e6, v / 1e3, v, v * 1e3}));
    EXPECT_EQ(prefixForms(v, 2), (std::array<double, 4>{v / 1e3, v, v * 1e3, v * 1e6}));
    EXPECT_EQ(prefixForms(v, 3), (std::array<double, 4>{v, v * 1e3, v * 1e6, v * 1e9}));
    // These two checks show that the chosen value really separates the ways of computing. If they
    // were equal, the comparisons above could not tell one operation from two, or a division from
    // a multiplication by the reciprocal.
    EXPECT_NE(prefixForms(v, 0)[0], (v / 1e3) / 1e6);
    EXPECT_NE(prefixForms(v, 2)[0], v * 1e-3);
}

TEST(ValueForms, DisplayTextIsCPercentGInEveryLocale) {
    const double numbers[] = {0.012, 12e6, 1e-9, 123456789, 0.0001, 0.00001, 999999, 999999.5,
                              -0.0, 1e300, -2.5e-7, 1.0 / 3, HUGE_VAL, -HUGE_VAL, 5e-324};
    // Uses snprintf as the reference, so it has to run before the comma locale is set; from then
    // on snprintf itself writes a comma.
    auto check = [&numbers] {
        for (double number : numbers) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%g", number);
            EXPECT_EQ(displayText(number), expected) << number;
        }
    };
    check();
    // NaN is compared with a fixed text, since C leaves some freedom in how "%g" prints it.
    EXPECT_EQ(displayText(std::nan("")), "nan");
    CommaDecimalLocale comma;
    // The skip ends the test here, so everything that needs no special locale is checked above it.
    if (!comma.locale()) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
    char localized[16];
    std::snprintf(localized, sizeof localized, "%g", 0.012);
    EXPECT_STREQ(localized, "0,012") << "the locale is in force";
    EXPECT_EQ(displayText(0.012), "0.012");
    EXPECT_EQ(readValue("0.5"), 0.5);
}

TEST(ValueForms, HugeValueTextsAreReadWithoutHarm) {
    // A run of 1,048,576 ones is far beyond the largest double, about 1.8e308, so it reads as
    // infinity.
    std::string digits(1 << 20, '1');
    EXPECT_EQ(readValue(digits), HUGE_VAL);
    EXPECT_EQ(shown(digits, 3)[0], "inf");
    // Reading stops at the first "x", which leaves 12, and 12 / 1000 is shown as 0.012. The zero
    // written with a million decimals in the next check is not the text "0", so its forms are
    // empty.
    EXPECT_EQ(shown("12" + std::string(1 << 20, 'x'), 2)[0], "0.012");
    EXPECT_EQ(shown("0." + std::string(1 << 20, '0'), 2), (std::array<std::string, 4>{}));
}

TEST(ValueForms, IndexTextsAndLabels) {
    EXPECT_EQ(indexText(2), "2");
    EXPECT_EQ(indexText(-1), "-1");
    struct Read {
        std::optional<std::string> text;
        std::optional<int> index;
    } reads[] = {
        {"2", 2}, {"-1", -1}, {"0", 0}, {"", std::nullopt}, {std::nullopt, std::nullopt}, {"x", 0}, {" 4", 4},
    };
    // Null and empty texts give no index at all, but a text that is no number gives index 0.
    for (const auto& r : reads) {
        SCOPED_TRACE(r.text.value_or("(null)"));
        EXPECT_EQ(readIndex(r.text), r.index);
    }

    const char* labels[] = {"/s", "/min", "/h", "/d", "/y"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(unitLabel(i), labels[i]);
        EXPECT_EQ(unitSuffix(i), std::string(" ") + labels[i]);
    }
    // Valid units are 0 to 4. For an index outside them the suffix is wholly empty, without the
    // leading space it has otherwise.
    for (int outside : {-1, 5, 100}) {
        EXPECT_EQ(unitLabel(outside), "");
        EXPECT_EQ(unitSuffix(outside), "");
    }

    EXPECT_EQ(prefixLetter(0), "n");
    EXPECT_EQ(prefixLetter(1), "\u03bc");
    EXPECT_EQ(prefixLetter(2), "m");
    EXPECT_EQ(prefixLetter(3), "");
    EXPECT_EQ(prefixLetter(-1), "");
    EXPECT_EQ(prefixLetter(std::nullopt), "");
}
