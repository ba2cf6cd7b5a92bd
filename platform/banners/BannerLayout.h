#pragma once
#include <optional>

#include "platform/uikit/CGGeometry.h"

// Where one kind of screen puts its banners. The iAd banner is made with adRect, parked by
// parkingOffset and slides in by the opposite offset. The second network's banner has a portrait
// and a landscape place (the same on screens that never move it); on the phone main and favorites
// screens it leaves the slot by fallbackShift while the iAd banner is in it. The third network's
// view, where there is one, hides while the iAd banner is in view.
struct BannerLayout {
    bool tablet;
    CGRect adRect;
    float parkingOffset;
    CGRect secondPortrait;
    CGRect secondLandscape;
    float fallbackShift;
    std::optional<CGRect> third;
    const char* adUnitID;

    static const BannerLayout phoneMain;
    static const BannerLayout phoneFavorites;
    static const BannerLayout phoneRate;
    static const BannerLayout phoneInfo;
    static const BannerLayout tabletMain;
    static const BannerLayout tabletFavorites;
    static const BannerLayout tabletRate;
    static const BannerLayout tabletInfo;
};
