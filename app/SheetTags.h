#pragma once

// The tags the screens give their action sheets, so that a screen's one dismissal callback can
// tell its sheets apart. A sheet without a tag (a confirmation such as "Done") keeps 0.
namespace SheetTags {
// Mail and links: the bar button's sheet on every screen.
inline constexpr int send = 98;
// The main screens' sheet that empties the form.
inline constexpr int clear = 99;
// The favorites screens' sheet that deletes favorites, recents or both.
inline constexpr int reset = 99;
// + the favorite's number, 11 to 14: copy that favorite into the main screen's form.
inline constexpr int favoriteBase = 10;
// + the recent's number, 21 to 25: copy that recent into a favorite or the main screen's form.
inline constexpr int recentBase = 20;
}  // namespace SheetTags
