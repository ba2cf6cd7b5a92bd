/*
 * Tests the main bundle: the choice of a string table by language, the lookup of titles, the
 * search for resource files and the reading of both string tables. The language is an argument of
 * the launch, so a test that needs several languages launches once for each and quits in between.
 * The resource test and the start of the table test use the bundle before any launch of their own.
 */
#include <filesystem>
#include <sstream>

#include "platform/foundation/NSBundle.h"
#include "platform/foundation/StringsFile.h"
#include "tests/support/AppFixture.h"

namespace {
class Bundle : public AppFixture {
protected:
    const NSBundle& bundle() { return *NSBundle::mainBundle(); }
};
}  // namespace

TEST_F(Bundle, ChoosesTheStringTableOfTheFirstPreferredLanguageItHas) {
    // The list is tried in order: "(fr, ja)" passes over French, which has no table, and gives ja.
    // A region falls back to its language, as ja-JP does to ja, and a list without any match ends
    // at en.
    struct Case {
        const char* languages;
        const char* localization;
    } cases[] = {
        {"(ja)", "ja"},
        {"(en, ja)", "en"},
        {"(fr, ja)", "ja"},
        {"(ja-JP)", "ja"},
        {"(fr)", "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages);
        launch(UIUserInterfaceIdiom::Phone, {"-AppleLanguages", c.languages});
        EXPECT_EQ(bundle().currentLocalization(), c.localization);
        quit();
    }
}

TEST_F(Bundle, LooksUpTitlesAndGivesMissingKeysBackUnchanged) {
    launch(UIUserInterfaceIdiom::Phone, {"-AppleLanguages", "(ja)"});
    EXPECT_EQ(bundle().localizedStringForKey("Cancel", "", ""), "キャンセル");
    EXPECT_EQ(bundle().localizedStringForKey("Top ← Favorite 9", "", ""), "Top ← Favorite 9");
    // A fallback text, when given, is preferred to the key for a missing entry.
    EXPECT_EQ(bundle().localizedStringForKey("Missing", "Fallback", ""), "Fallback");
    quit();
    launch(UIUserInterfaceIdiom::Phone, {"-AppleLanguages", "(en)"});
    EXPECT_EQ(bundle().localizedStringForKey("Cancel", "", ""), "Cancel");
}

TEST_F(Bundle, FindsItsResourcesBesideTheExecutable) {
    EXPECT_NE(bundle().pathForResource("MainWindow_iPhone", "interface"), "");
    EXPECT_EQ(bundle().pathForResource("NoSuchLayout", "layout"), "");
    // A name that climbs out of the folder counts as not found.
    EXPECT_EQ(bundle().pathForResource("../Quorvane.bundle/Info", "plist"), "");
    EXPECT_EQ(bundle().infoString("NSMainNibFile~ipad"), "MainWindow_iPad");
}

TEST_F(Bundle, ReadsEachOfItsStringTablesToTheEnd) {
    const auto folder = std::filesystem::path(bundle().pathForResource("Info", "plist")).parent_path();
    ASSERT_EQ(bundle().localizations(), (std::vector<std::string>{"en", "ja"}));
    for (const auto& language : bundle().localizations()) {
        SCOPED_TRACE(language);
        const std::string text =
            PrivateDefaultsFolder::contents((folder / (language + ".lproj") / "Localizable.strings").string());
        const StringsFile::Table table = StringsFile::parse(text);
        EXPECT_EQ(table.malformedLine, std::nullopt);
        // Every entry of these tables is one line that starts with its key.
        std::istringstream lines(text);
        std::size_t entries = 0;
        // The comparison yields 0 or 1, so this counts the entry lines. A parser that stopped
        // early would return fewer strings than that.
        for (std::string line; std::getline(lines, line);) entries += line.starts_with('"');
        EXPECT_EQ(table.strings.size(), entries);

        launch(UIUserInterfaceIdiom::Phone, {"-AppleLanguages", "(" + language + ")"});
        // Capturing starts after the launch, so that only what the lookups write is held against
        // them.
        testing::internal::CaptureStderr();
        // With "?" as fallback a failed lookup shows up even where the value equals its key, as
        // "Cancel" does in English.
        for (const auto& [key, value] : table.strings) EXPECT_EQ(bundle().localizedStringForKey(key, "?", ""), value);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        quit();
    }
}
