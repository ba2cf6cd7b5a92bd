/*
 * Drives the user defaults store against a private folder and checks lookup order, saving, merging
 * with other writers and recovery from damaged files. Lookups go through arguments, the file with
 * this run's pending changes on top, the languages from the locale variables, and last the
 * registered defaults. The tests imitate a new launch by resetting the shared store, and a second
 * running copy by writing the same file through PersistentDomainFile or directly. Arguments and
 * registered defaults outlive such a reset, so tests that set arguments clear them at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/foundation/DecodeBudget.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/PersistentDomainFile.h"
#include "platform/foundation/PropertyListSerialization.h"
#include "tests/support/PrivateDefaultsFolder.h"

using Array = PlistValue::Array;

namespace {
// Sets the locale variables for one case and puts the old values back afterwards.
class LocaleEnvironment {
public:
    // All four variables are unset before the case's own are set, so nothing from the environment
    // of the test run can decide the result.
    explicit LocaleEnvironment(const std::vector<std::pair<const char*, const char*>>& values) {
        for (const char* name : names) {
            const char* old = std::getenv(name);
            // The old value is copied into a string because getenv's pointer need not survive the
            // changes that follow. The optional keeps "unset" apart from "set to empty", and the
            // destructor restores each as it was.
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(name);
        }
        for (const auto& [name, value] : values) setenv(name, value, 1);
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    static constexpr const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Reads the file itself rather than asking the store, so pending changes don't show. A file that
// can't be parsed gives an empty dictionary.
PlistValue::Dictionary onDisk(const PrivateDefaultsFolder& folder) {
    std::string bytes = PrivateDefaultsFolder::contents(folder.defaultsFile());
    return PersistentDomainFile::domainFromData(PlistValue::Data(bytes.begin(), bytes.end()))
        .value_or(PlistValue::Dictionary{});
}

// Changes that were not synchronized are lost here, while arguments and registered defaults stay
// in force. What the returned store answers for saved keys therefore comes from the file.
NSUserDefaults& relaunch() {
    NSUserDefaults::resetStandardUserDefaults();
    return NSUserDefaults::standardUserDefaults();
}
}  // namespace

TEST(NSUserDefaults, DomainsAnswerArgumentsFirstThenFileThenGlobalThenRegistered) {
    PrivateDefaultsFolder folder;
    LocaleEnvironment locale({std::pair<const char*, const char*>("LANG", "ja_JP.UTF-8")});
    auto& defaults = relaunch();
    defaults.registerDefaults({{"Order", "registered"}, {"AppleLanguages", Array{"fr"}}});
    EXPECT_EQ(defaults.objectForKey("Order"), PlistValue("registered"));
    // The locale gives "ja", which wins over the registered "fr" although nothing is stored yet.
    EXPECT_EQ(defaults.objectForKey("AppleLanguages"), PlistValue(Array{"ja"}));
    EXPECT_TRUE(defaults.objectForKey("Missing").isNull());

    // No synchronize follows, so these lookups show that a change is visible at once, before it
    // reaches the file.
    defaults.setObject("stored", "Order");
    defaults.setObject(Array{"de"}, "AppleLanguages");
    EXPECT_EQ(defaults.objectForKey("Order"), PlistValue("stored"));
    EXPECT_EQ(defaults.objectForKey("AppleLanguages"), PlistValue(Array{"de"}));

    // Arguments are taken as pairs of -key and value: "-Order" takes "argument", and "(ja, en)" is
    // parsed into an array. "--tablet" doesn't become a key "-tablet", and "-Dangling" comes last
    // without a value, so it sets nothing.
    NSUserDefaults::setArguments({"--tablet", "-Order", "argument", "-AppleLanguages", "(ja, en)", "-Dangling"});
    EXPECT_EQ(defaults.objectForKey("Order"), PlistValue("argument"));
    EXPECT_EQ(defaults.objectForKey("AppleLanguages"), PlistValue(Array{"ja", "en"}));
    EXPECT_TRUE(defaults.objectForKey("-tablet").isNull());
    EXPECT_TRUE(defaults.objectForKey("Dangling").isNull());
    // Arguments belong to the class and not to one store, so they would otherwise carry over into
    // the tests that run next.
    NSUserDefaults::setArguments({});
}

TEST(NSUserDefaults, ArgumentValuesUseTheTextSyntax) {
    PrivateDefaultsFolder folder;
    // A value that doesn't parse as a whole is kept as plain text: "(unclosed" and the unquoted
    // "two words" come back unchanged, while the quoted form loses its quotes.
    struct Case {
        const char* text;
        PlistValue value;
    } cases[] = {
        {"(ja)", Array{"ja"}},
        {"( a, \"b c\" )", Array{"a", "b c"}},
        {"{ k = v; }", PlistValue::Dictionary{{"k", "v"}}},
        {"word", "word"},
        {"\"two words\"", "two words"},
        {"(unclosed", "(unclosed"},
        {"two words", "two words"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        NSUserDefaults::setArguments({"-Value", c.text});
        EXPECT_EQ(relaunch().objectForKey("Value"), c.value);
    }
    NSUserDefaults::setArguments({});
}

TEST(NSUserDefaults, PreferredLanguagesComeFromTheLocaleVariables) {
    PrivateDefaultsFolder folder;
    // The first variable that is set and not empty decides, in the order LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG. Region, encoding and modifier are cut off, so "de_DE@euro" gives "de".
    // Only LANGUAGE holds a list, and "ja:en_US" gives "ja" and "en" without adding the French
    // from LANG. The C and POSIX locales, and no setting at all, give "en".
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> variables;
        Array languages;
    } cases[] = {
        {"LANG", {{"LANG", "ja_JP.UTF-8"}}, {"ja"}},
        {"LANGUAGE list first", {{"LANGUAGE", "ja:en_US"}, {"LANG", "fr_FR.UTF-8"}}, {"ja", "en"}},
        {"empty LANGUAGE", {{"LANGUAGE", ""}, {"LANG", "de_DE@euro"}}, {"de"}},
        {"LC_ALL over LANG", {{"LC_ALL", "ja_JP.eucJP"}, {"LANG", "en_GB.UTF-8"}}, {"ja"}},
        {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "fr_FR"}, {"LANG", "ja_JP"}}, {"fr"}},
        {"C", {{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, {"en"}},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, {"en"}},
        {"POSIX", {{"LANG", "POSIX"}}, {"en"}},
        {"unset", {}, {"en"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so the old variables are back before the next case sets
        // its own.
        LocaleEnvironment environment(c.variables);
        EXPECT_EQ(relaunch().objectForKey("AppleLanguages"), PlistValue(c.languages));
    }
}

TEST(NSUserDefaults, SynchronizeWritesThroughAndNeverWritesRegisteredDefaults) {
    PrivateDefaultsFolder folder;
    auto& defaults = relaunch();
    defaults.registerDefaults({{"OnlyInMemory", "x"}});
    defaults.setObject(PlistValue::Data{1, 2, 3}, "Record");
    defaults.setObject("gone", "Removed");
    ASSERT_TRUE(defaults.synchronize());
    // A null value removes the key. "Removed" is already in the file by now, so the second save
    // has to take it out and not merge it back in.
    defaults.setObject(PlistValue(), "Removed");
    ASSERT_TRUE(defaults.synchronize());

    std::string bytes = PrivateDefaultsFolder::contents(folder.defaultsFile());
    EXPECT_EQ(bytes.substr(0, 8), "bplist00");
    EXPECT_EQ(onDisk(folder), (PlistValue::Dictionary{{"Record", PlistValue::Data{1, 2, 3}}}));
    struct stat info {};
    ASSERT_EQ(stat(folder.defaultsFile().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    EXPECT_EQ(folder.otherFiles(), std::vector<std::string>{}) << "no temporary file is left behind";

    // This change is never saved, so after the relaunch the bytes saved earlier return. The
    // registered default is still answered although the file never held it.
    defaults.setObject("not synchronized", "Record");
    EXPECT_EQ(relaunch().objectForKey("Record"), PlistValue(PlistValue::Data{1, 2, 3}));
    EXPECT_EQ(NSUserDefaults::standardUserDefaults().objectForKey("OnlyInMemory"), PlistValue("x"));
}

TEST(NSUserDefaults, SynchronizeKeepsKeysAnotherCopyWrote) {
    PrivateDefaultsFolder folder;
    auto& defaults = relaunch();
    defaults.setObject("mine", "Mine");
    // Another running copy writes its own key after this one has read the file.
    PlistValue::Dictionary theirs{{"Theirs", "theirs"}};
    ASSERT_EQ(PersistentDomainFile(folder.defaultsFile()).update(theirs), PersistentDomainFile::Update::written);
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_EQ(onDisk(folder), (PlistValue::Dictionary{{"Mine", "mine"}, {"Theirs", "theirs"}}));
    // The save also brings the other copy's key into view, not just into the file.
    EXPECT_EQ(defaults.objectForKey("Theirs"), PlistValue("theirs"));
}

// Long values are written to the file straight from the store, beside short ones.
TEST(NSUserDefaults, LongValuesAreStoredWhole) {
    PrivateDefaultsFolder folder;
    const PlistValue::Dictionary values{{"Record", PlistValue::Data(300000, 0x5A)},
                                        {"Note", std::string(200000, 'n')},
                                        {"Short", "short"}};
    auto& defaults = relaunch();
    for (const auto& [key, value] : values) defaults.setObject(value, key);
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_EQ(onDisk(folder), values);
    // Each pass relaunches first, so every value is read from the file and not from what setObject
    // left in memory.
    for (const auto& [key, value] : values) EXPECT_EQ(relaunch().objectForKey(key), value) << key;
}

// A save writes over the file it wrote last without reading it again, unless it changed: here
// another program writes into the same file in place, so its inode stays.
TEST(NSUserDefaults, SynchronizeKeepsKeysWrittenIntoTheFileInPlace) {
    PrivateDefaultsFolder folder;
    auto& defaults = relaunch();
    defaults.setObject("mine", "Mine");
    ASSERT_TRUE(defaults.synchronize());
    auto edited = PropertyListSerialization::dataWithPropertyList(PlistValue::Dictionary{{"Mine", "mine"}, {"Theirs", "theirs"}});
    PrivateDefaultsFolder::write(folder.defaultsFile(), std::string(edited.begin(), edited.end()));

    // Only "Mine" changes here. Writing out what this store last saved would lose "Theirs", so the
    // save must notice the edit and read the file again.
    defaults.setObject("mine again", "Mine");
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_EQ(onDisk(folder), (PlistValue::Dictionary{{"Mine", "mine again"}, {"Theirs", "theirs"}}));
}

TEST(NSUserDefaults, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    PrivateDefaultsFolder folder;
    // A cut-off binary list, plain text and an empty file all count as damaged.
    const std::string damaged[] = {"bplist00\x01\x02 truncated", std::string("not a plist"),
                                   std::string()};
    std::vector<std::string> kept;
    for (const auto& bytes : damaged) {
        PrivateDefaultsFolder::write(folder.defaultsFile(), bytes);
        auto& defaults = relaunch();
        EXPECT_TRUE(defaults.objectForKey("Record").isNull());
        auto others = folder.otherFiles();
        ASSERT_EQ(others.size(), kept.size() + 1) << "each damaged file is kept under a new name";
        // The one name not seen before belongs to the copy just put aside, so kept.back() is the
        // file of this pass and kept[i] matches damaged[i].
        for (const auto& name : others)
            if (std::find(kept.begin(), kept.end(), name) == kept.end()) kept.push_back(name);
        EXPECT_EQ(PrivateDefaultsFolder::contents(folder.folder() + "/" + kept.back()), bytes);

        // After the damage the store must still save, and the new file must read back without
        // being put aside in turn.
        defaults.setObject("fresh", "Record");
        ASSERT_TRUE(defaults.synchronize());
        EXPECT_EQ(relaunch().objectForKey("Record"), PlistValue("fresh"));
    }
    // Checked again at the end, because a later damaged file could have replaced the copy of an
    // earlier one.
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(PrivateDefaultsFolder::contents(folder.folder() + "/" + kept[i]), damaged[i]);
}

TEST(NSUserDefaults, AnotherKindOfPropertyListCountsAsDamaged) {
    PrivateDefaultsFolder folder;
    // The bytes are a valid property list, but its root is an array, and a defaults file has to
    // hold a dictionary.
    auto list = PropertyListSerialization::dataWithPropertyList(Array{"not", "a", "dictionary"});
    PrivateDefaultsFolder::write(folder.defaultsFile(), std::string(list.begin(), list.end()));
    EXPECT_TRUE(relaunch().objectForKey("not").isNull());
    EXPECT_EQ(folder.otherFiles().size(), 1u);
}

TEST(NSUserDefaults, LookupsSeeWhatAnotherCopySavedAndThisRunsChangesOnTop) {
    PrivateDefaultsFolder folder;
    auto& defaults = relaunch();
    defaults.registerDefaults({{"Shared", "registered"}});
    EXPECT_EQ(defaults.objectForKey("Shared"), PlistValue("registered"));

    PersistentDomainFile other(folder.defaultsFile());
    PlistValue::Dictionary theirs{{"Shared", "theirs"}, {"Other", "theirs"}};
    ASSERT_EQ(other.update(theirs), PersistentDomainFile::Update::written);
    // There is no synchronize or relaunch in between: the lookup itself picks up the changed file,
    // whose value comes before the registered one.
    EXPECT_EQ(defaults.objectForKey("Shared"), PlistValue("theirs"));

    defaults.setObject("mine, not yet saved", "Shared");
    PlistValue::Dictionary theirsAgain{{"Shared", "theirs again"}};
    ASSERT_EQ(other.update(theirsAgain), PersistentDomainFile::Update::written);
    // A pending change covers the file's value for its own key only. "Other" still comes from the
    // file.
    EXPECT_EQ(defaults.objectForKey("Shared"), PlistValue("mine, not yet saved"));
    EXPECT_EQ(defaults.objectForKey("Other"), PlistValue("theirs"));

    std::filesystem::remove(folder.defaultsFile());
    EXPECT_TRUE(defaults.objectForKey("Other").isNull()) << "a file deleted meanwhile holds nothing";
}

TEST(NSUserDefaults, SaveThatWouldNotReadBackIsRefusedAndDropped) {
    PrivateDefaultsFolder folder;
    auto& defaults = relaunch();
    defaults.setObject("small", "Record");
    ASSERT_TRUE(defaults.synchronize());
    const std::string before = PrivateDefaultsFolder::contents(folder.defaultsFile());

    testing::internal::CaptureStderr();
    // The data alone is as long as the largest file allowed, so the header and the offsets around
    // it push the file over the limit.
    defaults.setObject(PlistValue::Data(DecodeBudget::maximumFileSize), "Record");
    EXPECT_FALSE(defaults.synchronize());
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "quorvane: " + folder.defaultsFile() + ": not saved: the file would pass what the store reads back (" +
                          std::to_string(DecodeBudget::maximumFileSize) + " bytes on disk, " +
                          std::to_string(DecodeBudget::defaultSize) + " decoded)\n");
    EXPECT_EQ(PrivateDefaultsFolder::contents(folder.defaultsFile()), before);
    // The refused change is dropped from memory as well, so lookups agree with the file again. If
    // it stayed pending, every later save would fail on it too.
    EXPECT_EQ(defaults.objectForKey("Record"), PlistValue("small")) << "the refused change does not stay in view";

    defaults.setObject("next", "Other");
    EXPECT_TRUE(defaults.synchronize()) << "a refused change does not hold up later saves";
}
