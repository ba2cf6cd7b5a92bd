#include "converter/RateScreenMembers.h"

#include "model/ValueForms.h"

namespace {
using C = RateScreenMembers::Conversion;

// A rate saved per `saved`, shown per `shown`: the rate per the longer unit is the larger, by
// the whole ratio of the two units' seconds (per minute from per hour is / 60).
constexpr C conversion(const TimeUnit& saved, const TimeUnit& shown) {
    if (shown.seconds == saved.seconds) return {C::none, 1};
    if (shown.seconds > saved.seconds) return {C::multiply, static_cast<double>(shown.seconds / saved.seconds)};
    return {C::divide, static_cast<double>(saved.seconds / shown.seconds)};
}

RateScreenMembers membersOf(int index) {
    const TimeUnit& unit = timeUnits[static_cast<std::size_t>(index)];
    const std::string label = unitLabel(index);
    RateScreenMembers members{unit.rateScreen, unitSuffix(index), " \u2192 " + label, "\u3000\u2192\u3000" + label, {}};
    for (std::size_t saved = 0; saved < timeUnits.size(); ++saved)
        members.factorRow[saved] = conversion(timeUnits[saved], unit);
    return members;
}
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

const RateScreenMembers& RateScreenMembers::of(int timeUnitIndex) {
    static const std::array<RateScreenMembers, timeUnitCount> all = [] {
        std::array<RateScreenMembers, timeUnitCount> members;
        for (int unit = 0; unit < timeUnitCount; ++unit) members[static_cast<std::size_t>(unit)] = membersOf(unit);
        return members;
    }();
    return all.at(static_cast<std::size_t>(timeUnitIndex));
}
