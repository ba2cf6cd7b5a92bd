/*
 * Checks the strings-file parser on text in memory, then string lookup through a bundle that has
 * its English table on disk. In both, a malformed entry ends the table: the entries before it stay
 * usable, later ones are lost, and its line number is reported. The bundle tests select English
 * through process-wide defaults arguments and put the table in place before the first lookup, then
 * check both the answers and standard error.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/foundation/NSBundle.h"
#include "platform/foundation/StringsFile.h"
#include "tests/support/PrivateDefaultsFolder.h"

using Strings = std::map<std::string, std::string>;

// The C++ literal doubles each backslash, so the parser itself sees \U03bc and must decode it. The
// pair \Ud83d\Ude00 is one character: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The entries inside
// comments must not turn up.
TEST(StringsFile, ReadsEntriesCommentsAndEscapes) {
    const StringsFile::Table table = StringsFile::parse(
        "/* a comment \"x\" = \"y\"; */\n"
        "\"plain\" = \"Send Email\";\n"
        "// \"commented\" = \"out\";\n"
        "\"escapes\" = \"a\\\"b\\\\c\\nd\\te\";\n"
        "\"\\U03bc\" = \"\\U00e9\\U3042\";\n"
        "\"pair\" = \"\\Ud83d\\Ude00\";\n"
        "\"multi\nline\" = \"\";");
    EXPECT_EQ(table.strings, (Strings{{"plain", "Send Email"},
                                      {"escapes", "a\"b\\c\nd\te"},
                                      {"\u03bc", "\u00e9\u3042"},
                                      {"pair", "\U0001F600"},
                                      {"multi\nline", ""}}));
    EXPECT_EQ(table.malformedLine, std::nullopt);
}

TEST(StringsFile, MalformedTextEndsTheTableAtItsEntry) {
    struct Case {
        const char* name;
        const char* tail;  // follows one good entry on line 1
        std::size_t line;
    } cases[] = {
        {"escape of no hex digits", "\n\"bad\" = \"\\Uzzzz\";\n\"after\" = \"x\";", 2},
        {"escape of three hex digits", "\n\n\"bad\" = \"\\U3ba\";\n\"after\" = \"x\";", 3},
        {"escape cut by the end", "\n\"bad\" = \"\\U30", 2},
        {"signed hex digits", "\n\"bad\" = \"\\U+3ba\";", 2},
        {"lone low surrogate", "\n\"bad\" = \"\\Udc00\";", 2},
        {"high surrogate without its pair", "\n\"bad\" = \"\\Ud83dx\";", 2},
        {"missing semicolon", "\n\"bad\" = \"x\"\n\"after\" = \"y\";", 2},
        {"missing equals sign", "\n\"bad\" \"x\";", 2},
        {"unquoted key", "\nbad = \"x\";", 2},
        {"unterminated value", "\n\"bad\" = \"x;\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StringsFile::Table table = StringsFile::parse(std::string("\"good\" = \"kept\";") + c.tail);
        EXPECT_EQ(table.strings, (Strings{{"good", "kept"}}));
        EXPECT_EQ(table.malformedLine, c.line);
    }
}

namespace {
// A bundle of its own with an English string table of the given text.
class TableBundle : public ::testing::Test {
protected:
    void SetUp() override {
        NSUserDefaults::setArguments({"-AppleLanguages", "(en)"});
        NSUserDefaults::resetStandardUserDefaults();
    }
    // The arguments are static and would otherwise carry English into tests that run later in the
    // process.
    void TearDown() override { NSUserDefaults::setArguments({}); }

    std::string tablePath() const { return folder.folder() + "/en.lproj/Localizable.strings"; }
    void writeTable(const std::string& text) const {
        std::filesystem::create_directory(folder.folder() + "/en.lproj");
        PrivateDefaultsFolder::write(tablePath(), text);
    }

    PrivateDefaultsFolder folder;
};
}  // namespace

TEST_F(TableBundle, MalformedTableKeepsItsFirstEntriesAndSaysWhereItStopped) {
    for (const char* broken : {"\"b\" = \"\\Uzzzz\";", "\"b\" = \"B\""}) {
        SCOPED_TRACE(broken);
        writeTable("/* Titles */\n\"a\" = \"A\";\n" + std::string(broken) + "\n\"c\" = \"C\";\n");
        NSBundle bundle(folder.folder());
        testing::internal::CaptureStderr();
        EXPECT_EQ(bundle.localizedStringForKey("a", "", ""), "A");
        // With the other two arguments empty, a missing key comes back as itself, so lowercase "b"
        // shows that the entry was dropped.
        EXPECT_EQ(bundle.localizedStringForKey("b", "", ""), "b");
        EXPECT_EQ(bundle.localizedStringForKey("c", "", ""), "c");
        EXPECT_EQ(bundle.localizedStringForKey("a", "", ""), "A");
        const std::string said = testing::internal::GetCapturedStderr();
        // Four lookups give one line of output, so the fault is not reported again at each lookup.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(tablePath() + ": malformed at line 3"), std::string::npos) << said;
    }
}

TEST_F(TableBundle, TableThatIsNoRegularFileOrTooLargeIsRefusedWithoutWaiting) {
    std::filesystem::create_directory(folder.folder() + "/en.lproj");
    // Opening a FIFO for reading normally blocks until a writer appears; none does here, so a
    // blocking open would hang the test.
    ASSERT_EQ(mkfifo(tablePath().c_str(), 0600), 0);
    NSBundle fifo(folder.folder());
    testing::internal::CaptureStderr();
    EXPECT_EQ(fifo.localizedStringForKey("a", "", ""), "a");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(tablePath() + " is not read: not a regular file"), std::string::npos) << said;

    std::filesystem::remove(tablePath());
    // The valid entry comes first and 2 << 20 = 2,097,152 spaces follow, so getting "a" instead of
    // "A" shows that an oversized table is refused whole, not read in part.
    writeTable("\"a\" = \"A\";\n" + std::string(2 << 20, ' '));
    NSBundle large(folder.folder());
    testing::internal::CaptureStderr();
    EXPECT_EQ(large.localizedStringForKey("a", "", ""), "a");
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(tablePath() + " is not read: larger than"), std::string::npos) << said;
}
