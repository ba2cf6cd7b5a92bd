/*
 * Holds the banner coordinates of four phone and four tablet screens, which BannerSlot reads
 * through a reference. The values are given by position, so they must follow the field order of
 * BannerLayout. A positive parkingOffset parks the iAd banner below its slot and a negative one
 * above it.
 */
#include "platform/banners/BannerLayout.h"

#include "BuildSettings.h"

namespace {
constexpr CGRect phoneSlot(float y) { return CGRectMake(0, y, 320, 50); }
}  // namespace

// The iAd banner waits at y 416 and slides up to 366, while the second banner moves from 366 to
// 416, so the two trade places.
const BannerLayout BannerLayout::phoneMain{
    false, phoneSlot(366), 50, phoneSlot(366), phoneSlot(366), 50, std::nullopt, BuildSettings::adUnitPhone};
// The same trade as on the main screen, between y 211 and y 422.
const BannerLayout BannerLayout::phoneFavorites{
    false, phoneSlot(211), 211, phoneSlot(211), phoneSlot(211), 211, std::nullopt, BuildSettings::adUnitPhone};
// The iAd banner slides from 417 to 367, where the third banner hides for it. The second banner
// has its own place at the top and needs no shift.
const BannerLayout BannerLayout::phoneRate{
    false, phoneSlot(367), 50, phoneSlot(0), phoneSlot(0), 0, phoneSlot(367), BuildSettings::adUnitPhone};
// The iAd banner slides down from -50 to 0, over the third banner's place. Its empty adRect gets a
// real size from the content size identifier set during installation.
const BannerLayout BannerLayout::phoneInfo{
    false, CGRectZero, -50, phoneSlot(344), phoneSlot(344), 0, phoneSlot(0), BuildSettings::adUnitPhoneInfo};
// The iAd banner waits at y 1024 (638 + 386) and slides up to 638. The second banner stays where
// it is in both orientations.
const BannerLayout BannerLayout::tabletMain{true,
                                            CGRectMake(0, 638, 768, 66),
                                            386,
                                            CGRectMake(448, 355, 300, 250),
                                            CGRectMake(448, 355, 300, 250),
                                            0,
                                            std::nullopt,
                                            BuildSettings::adUnitPad};
// Parked at -66, the banner's own height, the iAd banner drops in at the top. A turn to landscape
// moves the second banner from (227, 715) to (724, 324).
const BannerLayout BannerLayout::tabletFavorites{true,
                                                 CGRectZero,
                                                 -66,
                                                 CGRectMake(227, 715, 300, 250),
                                                 CGRectMake(724, 324, 300, 250),
                                                 0,
                                                 std::nullopt,
                                                 BuildSettings::adUnitPad};
// The iAd banner drops in from the top here too, but the second banner goes from (227, 696) to
// (650, 236) in landscape.
const BannerLayout BannerLayout::tabletRate{true,
                                            CGRectZero,
                                            -66,
                                            CGRectMake(227, 696, 300, 250),
                                            CGRectMake(650, 236, 300, 250),
                                            0,
                                            std::nullopt,
                                            BuildSettings::adUnitPad};
// Equal portrait and landscape places, so a turn leaves the second banner still.
const BannerLayout BannerLayout::tabletInfo{true,
                                            CGRectZero,
                                            -66,
                                            CGRectMake(445, 365, 300, 250),
                                            CGRectMake(445, 365, 300, 250),
                                            0,
                                            std::nullopt,
                                            BuildSettings::adUnitPadInfo};
