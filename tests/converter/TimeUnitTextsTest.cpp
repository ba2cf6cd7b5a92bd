/*
 * Checks the unit names that users read on the main and rate screens, running the same
 * expectations for the phone and the tablet. Each round launches one family and quits it before
 * the next, so the texts of the two families are held to one list.
 */
#include "tests/support/AppFixture.h"

namespace {
class TimeUnitTexts : public AppFixture {
protected:
    struct Family {
        const char* name;
        UIUserInterfaceIdiom idiom;
        const char* perSecondButton;
        const char* perYearButton;
    };
    // The families differ in the wording of the buttons that lead to the rate screens. The
    // segments and headings must be equal.
    static constexpr Family families[] = {
        {"phone", UIUserInterfaceIdiom::Phone, "\u2192 /s", "\u2192 /y"},
        {"tablet", UIUserInterfaceIdiom::Pad, "per second", "per year"},
    };
};
}  // namespace

// The saved form keeps the time unit as a segment index, so "2" means "/h" and "3" means "/d".
// Changing the order would give saved records another unit.
TEST_F(TimeUnitTexts, MainScreensOfferTheFiveUnitsInTheirStoredOrder) {
    for (const auto& family : families) {
        SCOPED_TRACE(family.name);
        launch(family.idiom);
        EXPECT_EQ(segmentTitles(outlet<UISegmentedControl>("preTypeField")),
                  (std::vector<std::string>{"/s", "/min", "/h", "/d", "/y"}));
        quit();
    }
}

// Top to bottom: the saved block's heading and prefixes, then the converted block's heading, and
// each prefix with the screen's unit beside its field.
TEST_F(TimeUnitTexts, RateScreensNameTheirUnitAboveAndBesideTheConvertedValues) {
    // The empty entry is the prefix of the plain value, which has no letter but still takes its
    // place in the list.
    const std::vector<std::string> perSecond{
        "Saved value, per its own time unit", "", "m", "\u03bc", "n",
        "Converted to a rate per second (/s)", "", "/s", "m", "/s", "\u03bc", "/s", "n", "/s"};
    const std::vector<std::string> perYear{
        "Saved value, per its own time unit", "", "m", "\u03bc", "n",
        "Converted to a rate per year of 365 days (/y)", "", "/y", "m", "/y", "\u03bc", "/y", "n", "/y"};
    for (const auto& family : families) {
        SCOPED_TRACE(family.name);
        launch(family.idiom);
        tap(button(family.perSecondButton));
        EXPECT_EQ(shownLabels(), perSecond);
        tapBack();
        tap(button(family.perYearButton));
        EXPECT_EQ(shownLabels(), perYear);
        quit();
    }
}
