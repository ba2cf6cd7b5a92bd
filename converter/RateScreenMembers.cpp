#include "converter/RateScreenMembers.h"

namespace {
using C = RateScreenMembers::Conversion;
constexpr C same{C::none, 1};
constexpr C times(double factor) { return {C::multiply, factor}; }
constexpr C dividedBy(double factor) { return {C::divide, factor}; }
}  // namespace

double RateScreenMembers::Conversion::applied(double rate) const {
    switch (operation) {
        case multiply:
            return rate * factor;
        case divide:
            return rate / factor;
        case none:
            break;
    }
    return rate;
}

// A day has 24 hours, a year 365 days. Rows of each factor row: saved per s, min, h, d, y.
const RateScreenMembers RateScreenMembers::perSecond{
    "PreView", " /s", " \u2192 /s", "\u3000\u2192\u3000/s",
    {same, dividedBy(60), dividedBy(3600), dividedBy(86400), dividedBy(31536000)}};
const RateScreenMembers RateScreenMembers::perMinute{
    "PreMiView", " /min", " \u2192 /min", "\u3000\u2192\u3000/min",
    {times(60), same, dividedBy(60), dividedBy(1440), dividedBy(525600)}};
const RateScreenMembers RateScreenMembers::perHour{
    "PreHrView", " /h", " \u2192 /h", "\u3000\u2192\u3000/h",
    {times(3600), times(60), same, dividedBy(24), dividedBy(8760)}};
const RateScreenMembers RateScreenMembers::perDay{
    "PreDyView", " /d", " \u2192 /d", "\u3000\u2192\u3000/d",
    {times(86400), times(1440), times(24), same, dividedBy(365)}};
const RateScreenMembers RateScreenMembers::perYear{
    "PreYrView", " /y", " \u2192 /y", "\u3000\u2192\u3000/y",
    {times(31536000), times(525600), times(8760), times(365), same}};
