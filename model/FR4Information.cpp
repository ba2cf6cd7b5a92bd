/*
 * Ties each text of the favorites and recents record to its archive key in one table, which
 * clearing, decoding and encoding all walk.
 */
#include "model/FR4Information.h"

#include "model/TextCoding.h"
#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CODING_CLASS(FR4Information);

namespace {
using R = FR4Information;
// Archives already saved are read by these keys, so a renamed key makes its old text load as null.
// A new text needs a row here and a higher count; raising the count alone would leave a row of
// null pointers for the loops to call through.
const std::array<TextCoding<R>, 18> codings{{
    {"FR4_INFORMATION_FAVORITE_1", &R::favorite1, &R::setFavorite1},
    {"FR4_INFORMATION_FAVORITE_2", &R::favorite2, &R::setFavorite2},
    {"FR4_INFORMATION_FAVORITE_3", &R::favorite3, &R::setFavorite3},
    {"FR4_INFORMATION_FAVORITE_4", &R::favorite4, &R::setFavorite4},
    {"FR4_INFORMATION_RECENT_1", &R::recent1, &R::setRecent1},
    {"FR4_INFORMATION_RECENT_2", &R::recent2, &R::setRecent2},
    {"FR4_INFORMATION_RECENT_3", &R::recent3, &R::setRecent3},
    {"FR4_INFORMATION_RECENT_4", &R::recent4, &R::setRecent4},
    {"FR4_INFORMATION_RECENT_5", &R::recent5, &R::setRecent5},
    {"FR4_INFORMATION_FAVORITE_1M", &R::favorite1m, &R::setFavorite1m},
    {"FR4_INFORMATION_FAVORITE_2M", &R::favorite2m, &R::setFavorite2m},
    {"FR4_INFORMATION_FAVORITE_3M", &R::favorite3m, &R::setFavorite3m},
    {"FR4_INFORMATION_FAVORITE_4M", &R::favorite4m, &R::setFavorite4m},
    {"FR4_INFORMATION_RECENT_1M", &R::recent1m, &R::setRecent1m},
    {"FR4_INFORMATION_RECENT_2M", &R::recent2m, &R::setRecent2m},
    {"FR4_INFORMATION_RECENT_3M", &R::recent3m, &R::setRecent3m},
    {"FR4_INFORMATION_RECENT_4M", &R::recent4m, &R::setRecent4m},
    {"FR4_INFORMATION_RECENT_5M", &R::recent5m, &R::setRecent5m},
}};
}  // namespace

// Without this the texts would start as null, not as empty strings.
FR4Information::FR4Information() { clearTexts(*this, codings); }

FR4Information::FR4Information(NSCoder& coder) { decodeTexts(*this, coder, codings); }

void FR4Information::encodeWithCoder(NSCoder& coder) const { encodeTexts(*this, coder, codings); }
