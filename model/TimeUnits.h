#pragma once
#include <array>
#include <string_view>

// The time units a rate is saved with and converted to, and the rate screens that show them.
// A unit's index is its place in this table: the index of its segment in the main screens'
// time-unit control, which the form record stores as its time-unit text. New units go at the
// end, so that stored indexes keep their meaning.
struct TimeUnit {
    // "/s": the segment's title and the label beside each number.
    std::string_view label;
    // How long the unit lasts; a year has 365 days.
    long long seconds;
    // "second": "per second" heads the unit's rate layouts.
    std::string_view name;
    // "second", "year of 365 days": the rate layouts' "Converted to a rate per ...".
    std::string_view longName;
    // "PreView": the phone's rate screen of the unit, by its layout resource. The screen's class
    // is this name + "Controller"; the tablet's layout and class have "Pad" before "Controller"
    // ("PreViewPad", "PreViewPadController").
    std::string_view rateScreen;
    // The main screens' action that opens the unit's rate screen.
    std::string_view navigateAction;
};

inline constexpr auto timeUnits = std::to_array<TimeUnit>({
    {"/s", 1, "second", "second", "PreView", "actionNavigatePre:"},
    {"/min", 60, "minute", "minute", "PreMiView", "actionNavigatePreMi:"},
    {"/h", 60 * 60, "hour", "hour", "PreHrView", "actionNavigatePreHr:"},
    {"/d", 24 * 60 * 60, "day", "day", "PreDyView", "actionNavigatePreDy:"},
    {"/y", 365 * 24 * 60 * 60, "year", "year of 365 days", "PreYrView", "actionNavigatePreYr:"},
});

inline constexpr int timeUnitCount = static_cast<int>(timeUnits.size());

// The index of the unit with this label; a label not in the table does not compile.
consteval int timeUnitIndex(std::string_view label) {
    for (int index = 0; index < timeUnitCount; ++index)
        if (timeUnits[static_cast<std::size_t>(index)].label == label) return index;
    throw "no time unit has this label";
}

// Per hour: what the screens show until a stored form has a time unit.
inline constexpr int defaultTimeUnitIndex = timeUnitIndex("/h");

// Every conversion between two units is one multiplication or division by the whole ratio of
// their lengths, so each longer unit must last a whole number of each shorter one.
consteval bool longerUnitsAreWholeMultiples() {
    for (const TimeUnit& a : timeUnits)
        for (const TimeUnit& b : timeUnits)
            if (a.seconds >= b.seconds && a.seconds % b.seconds != 0) return false;
    return true;
}
static_assert(longerUnitsAreWholeMultiples());
