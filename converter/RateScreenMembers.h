#pragma once
#include <array>
#include <string_view>

// What sets one rate screen apart from the others: its layout resource, the texts naming its own
// time unit, and how it converts a rate saved per each of the five time units. The phone and the
// tablet screen of one time unit share a row; the tablet's layout resource is the phone's with
// "Pad" appended.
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
    std::string_view unitText;
    // " → /s": ends the title and the mail's subject.
    std::string_view arrowText;
    // "　→　/s" (ideographic spaces): the title when no form record loads.
    std::string_view nilRecordTitle;
    // By the saved time-unit index: 0 /s, 1 /min, 2 /h, 3 /d, 4 /y.
    std::array<Conversion, 5> factorRow;

    static const RateScreenMembers perSecond;
    static const RateScreenMembers perMinute;
    static const RateScreenMembers perHour;
    static const RateScreenMembers perDay;
    static const RateScreenMembers perYear;
};
