/*
 * Supplies the two tables of where a main screen leads, one for phones and one for tablets, and
 * the two methods that turn their entries into a web address or a layout name. The device family
 * picks the table, and the user's language then picks a page inside it.
 */
#include "converter/MainScreenDestinations.h"

#include "BuildSettings.h"
#include "model/TimeUnits.h"

using namespace BuildSettings;

namespace {
using Page = MainScreenDestinations::Page;

// Both families' Japanese page on the E notation is the dictionary's.
constexpr Page dictionaryENotation{hostJaDictionary,
                                   "/content/%E6%B5%AE%E5%8B%95%E5%B0%8F%E6%95%B0%E7%82%B9%E8%A1%A8%E8%A8%98"};
}  // namespace

std::string MainScreenDestinations::Page::address() const { return std::string("http://") + host + path; }

std::string MainScreenDestinations::rateScreen(int timeUnitIndex) const {
    // An index outside the table makes at() throw; a negative one does too, because the cast turns
    // it into a huge unsigned number.
    return std::string(timeUnits.at(static_cast<std::size_t>(timeUnitIndex)).rateScreen) + rateScreenSuffix;
}

const MainScreenDestinations MainScreenDestinations::phone{
    .rateScreenSuffix = "",
    .favorites = "Lower4View",
    .info = "LowerInfoView",
    .eNotation = {{hostEnEncyclopediaMobile, "/wiki/Scientific_notation#section_2"}, dictionaryENotation},
    .sievert = {{hostEnEncyclopediaMobile, "/wiki/Sievert#section_3"},
                {hostJaEncyclopediaMobile, "/wiki/%E3%82%B7%E3%83%BC%E3%83%99%E3%83%AB%E3%83%88#section_1"}},
    .siPrefix = {{hostEnEncyclopediaMobile, "/wiki/SI_prefix#section_1"},
                 {hostJaEncyclopediaMobile, "/wiki/SI%E6%8E%A5%E9%A0%AD%E8%BE%9E#section_4"}},
};

// With this suffix a rate screen PreView becomes PreViewPad, of class PreViewPadController. The
// favorites and info names carry their "Pad" already, since rateScreen() appends it to rate
// screens only.
const MainScreenDestinations MainScreenDestinations::tablet{
    .rateScreenSuffix = "Pad",
    .favorites = "Lower4ViewPad",
    .info = "LowerInfoViewPad",
    .eNotation = {{hostEnEncyclopedia, "/wiki/Scientific_notation#E_notation"}, dictionaryENotation},
    .sievert = {{hostEnEncyclopedia, "/wiki/Sievert#SI_multiples_and_conversions"},
                {hostJaEncyclopedia, "/wiki/%E3%82%B7%E3%83%BC%E3%83%99%E3%83%AB%E3%83%88"
                                     "#.E6.AF.8E.E6.99.82.E3.82.B7.E3.83.BC.E3.83.99.E3.83.AB.E3.83.88"}},
    .siPrefix = {{hostEnEncyclopedia, "/wiki/SI_prefix#List_of_SI_prefixes"},
                 {hostJaEncyclopedia, "/wiki/SI%E6%8E%A5%E9%A0%AD%E8%BE%9E#.E4.B8.80.E8.A6.A7"}},
};
