#pragma once
#include <array>
#include <string>
#include <string_view>

#include "model/TimeUnits.h"

// What sets one rate screen apart from the others, made from its time unit's row of the table:
// its layout resource, the texts naming its own time unit, and how it converts a rate saved per
// each of the time units. The phone and the tablet screen of one time unit share a row; the
// tablet's layout resource is the phone's with "Pad" appended.
struct RateScreenMembers {
    // One cell of the conversion: the rate itself, or the rate multiplied or divided once by an
    // exact factor, never chained through another unit.
    struct Conversion {
        enum Operation { none, multiply, divide };
        Operation operation;
        double factor;

        double applied(double rate) const;
    };

    std::string_view layoutResource;
    // " /s": ends every line of the converted block in the mail.
    std::string unitText;
    // " → /s": ends the title and the mail's subject.
    std::string arrowText;
    // "　→　/s" (ideographic spaces): the title when no form record loads.
    std::string nilRecordTitle;
    // By the saved time-unit index.
    std::array<Conversion, timeUnitCount> factorRow;

    // The members of the rate screens of the unit at this index of timeUnits.
    static const RateScreenMembers& of(int timeUnitIndex);
};
