#pragma once
#include <string>

// Where a main screen leads on one device family: the screens it pushes, by their layout
// resources, and the reference pages of its send sheet. A pushed screen's class is its layout
// resource's name + "Controller".
struct MainScreenDestinations {
    // A web page: "http://" + host + path.
    struct Page {
        const char* host;
        const char* path;

        std::string address() const;
    };
    // A reference page in English and in Japanese.
    struct Reference {
        Page english;
        Page japanese;

        const Page& in(bool isJapanese) const { return isJapanese ? japanese : english; }
    };

    // What the family appends to a time unit's rate screen (TimeUnit::rateScreen).
    const char* rateScreenSuffix;
    const char* favorites;
    const char* info;
    Reference eNotation;
    Reference sievert;
    Reference siPrefix;

    // The layout resource of the rate screen of the unit at this index of timeUnits.
    std::string rateScreen(int timeUnitIndex) const;

    // The encyclopedia's mobile pages.
    static const MainScreenDestinations phone;
    // The encyclopedia's desktop pages.
    static const MainScreenDestinations tablet;
};
