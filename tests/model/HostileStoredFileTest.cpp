#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <sstream>

#include "BuildSettings.h"
#include "model/FR4InformationManager.h"
#include "model/FormInformationManager.h"
#include "platform/foundation/DecodeBudget.h"
#include "platform/foundation/NSKeyedArchiver.h"
#include "platform/foundation/PersistentDomainFile.h"
#include "platform/foundation/PropertyListSerialization.h"
#include "tests/support/BinaryPropertyLists.h"
#include "tests/support/DefaultsWriterProcess.h"
#include "tests/support/PrivateDefaultsFolder.h"

namespace fs = std::filesystem;

namespace {
// What the helper shows at a start: the records as the screens show them.
const std::string nothingStored = "form value= note=\nfavorites ,,, recents ,,,,";
const std::string sevenStored = "form value=7 note=\nfavorites ,,, recents 7,,,,";
const std::string fiveOverNothing = "form value=5 note=\nfavorites ,,, recents 5,,,,";
const std::string fiveOverSeven = "form value=5 note=\nfavorites ,,, recents 5,7,,,";

std::string bytes(const PlistValue::Data& data) { return {data.begin(), data.end()}; }

// A defaults file as a conversion of 7 leaves it.
std::string sevenFile(const PrivateDefaultsFolder& folder) {
    DefaultsWriterProcess writer({"session"});
    writer.send("convert 7");
    writer.finish();
    return PrivateDefaultsFolder::contents(folder.defaultsFile());
}

std::string domainFile(const PlistValue::Dictionary& domain) {
    return bytes(PropertyListSerialization::dataWithPropertyList(domain));
}

PlistValue::Data formArchive(const std::string& value, const std::string& note) {
    FormInformation form;
    form.setTelNumber(value);
    form.setMapQuery(note);
    return NSKeyedArchiver::archivedDataWithRootObject(form);
}

// A dictionary of one key "k" whose value is object 2.
PlistValue::Data withKey(std::vector<PlistValue::Data> objects, unsigned referenceSize) {
    PlistValue::Data top = marker(0xD, 1);
    appendNumber(top, 1, referenceSize);
    appendNumber(top, 2, referenceSize);
    objects.insert(objects.begin(), {top, {0x51, 'k'}});
    return binaryList(objects, referenceSize);
}

// A million references to one 8 MiB data object: 9.4 MB that would expand to 8 TB.
std::string amplifyingFile() {
    return bytes(withKey({arrayOf(std::vector<std::uint64_t>(1000000, 3)),
                          [] {
                              PlistValue::Data data = marker(0x4, 8 << 20);
                              data.resize(data.size() + (8 << 20), 0xAB);
                              return data;
                          }()},
                         1));
}

// 56 levels of arrays, each of 100 references to the next: 5.7 KB that would expand without end.
std::string nestedSharedFile() {
    std::vector<PlistValue::Data> objects;
    for (std::uint64_t level = 0; level < 56; ++level) objects.push_back(arrayOf(std::vector<std::uint64_t>(100, level + 3)));
    objects.push_back({0x41, 0x00});
    return bytes(withKey(objects, 1));
}

std::string deepBinaryFile() {
    std::vector<PlistValue::Data> objects;
    for (std::uint64_t level = 0; level < 100000; ++level) objects.push_back(arrayOf({level + 3}, 4));
    objects.push_back({0x08});
    return bytes(withKey(objects, 4));
}

std::string deepXmlFile() {
    std::string xml = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k</key>";
    for (int i = 0; i < 300000; ++i) xml += "<array>";
    for (int i = 0; i < 300000; ++i) xml += "</array>";
    return xml + "</dict></plist>";
}

std::string garbageFile() {
    std::mt19937 random(7);
    std::string garbage(4096, '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    return garbage;
}

// A form record whose note holds bytes that are no UTF-8, in an otherwise valid file: libplist
// writes an ASCII text as its marker and bytes, so the placeholder is overwritten in place.
std::string nonUtf8File() {
    PlistValue::Data archive = formArchive("12", "@@@@");
    std::string text = bytes(archive);
    text.replace(text.find("@@@@"), 4, "\xff\xfe\x80z");
    return domainFile({{"FORM_INFORMATION", PlistValue::Data(text.begin(), text.end())}});
}

// A good form record with a note, and the favorites' archive cut short.
std::string recordCutShortFile() {
    FR4Information fr4;
    fr4.setFavorite1("3");
    PlistValue::Data archive = NSKeyedArchiver::archivedDataWithRootObject(fr4);
    archive.resize(archive.size() / 2);
    return domainFile({{"FORM_INFORMATION", formArchive("7", "private note")}, {"FR4_INFORMATION", archive}});
}

bool runAsRoot() { return geteuid() == 0; }

// Hands the folder and everything in it to user 65534, as whom the "--as-nobody" helper runs
// when the tests run as root; nothing to do otherwise.
void giveToNobody(const std::string& folder) {
    if (!runAsRoot()) return;
    EXPECT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0);
}

std::vector<std::string> setAside(const PrivateDefaultsFolder& folder) {
    std::vector<std::string> names;
    for (const auto& name : folder.otherFiles())
        if (name.find(".damaged-") != std::string::npos) names.push_back(folder.folder() + "/" + name);
    return names;
}

PlistValue storedValue(const std::string& file, const std::string& key) {
    std::string contents = PrivateDefaultsFolder::contents(file);
    auto domain = PersistentDomainFile::domainFromData(PlistValue::Data(contents.begin(), contents.end()));
    return domain && domain->count(key) ? domain->at(key) : PlistValue();
}

struct Row {
    const char* name;
    // Puts the hostile thing at the path; returns the file's bytes, when it has any.
    std::function<std::string(const PrivateDefaultsFolder&)> prepare;
    std::vector<std::string> options;
    std::string shown;                  // at the start
    std::string shownAfterSave;         // at the next start, after "convert 5"
    std::vector<std::string> reported;  // a piece of each line on standard error, in order
    // Where the bytes are afterwards: in a copy set aside, only the favorites' archive in a copy
    // set aside (the form was replaced first), or still at the path.
    enum Kept { nothingToKeep, aside, favoritesAside, inPlace } kept;
    std::function<void(const PrivateDefaultsFolder&)> afterwards = [](const PrivateDefaultsFolder&) {};
};
}  // namespace

// Each row starts the store on a hostile file in a separate process, as the program starts,
// converts 5 there, and starts again. The program must start (within the watchdog and 200 MB),
// show what the row says, set aside damaged files, keep what it cannot read or decode, and say
// on standard error what it did. Rows that need a permission denied run the helper as user
// 65534 when the tests run as root, since root reads and writes everywhere.
TEST(HostileStoredFiles, StartShowsWhatCanBeReadAndLosesNothing) {
    using Kept = Row::Kept;
    const auto file = [](std::string contents) {
        return [contents](const PrivateDefaultsFolder& folder) {
            PrivateDefaultsFolder::write(folder.defaultsFile(), contents);
            return contents;
        };
    };
    const std::vector<std::string> damaged{"damaged", "set aside as"};
    const Row rows[] = {
        {"zero bytes", file(""), {}, nothingStored, fiveOverNothing, damaged, Kept::aside},
        {"truncated",
         [](const PrivateDefaultsFolder& folder) {
             std::string good = sevenFile(folder);
             PrivateDefaultsFolder::write(folder.defaultsFile(), good.substr(0, good.size() / 2));
             return good.substr(0, good.size() / 2);
         },
         {}, nothingStored, fiveOverNothing, damaged, Kept::aside},
        {"garbage", file(garbageFile()), {}, nothingStored, fiveOverNothing, damaged, Kept::aside},
        {"a million references to 8 MiB", file(amplifyingFile()), {}, nothingStored, fiveOverNothing, damaged, Kept::aside},
        {"nested shared references", file(nestedSharedFile()), {}, nothingStored, fiveOverNothing, damaged, Kept::aside},
        {"over the size limit", file("bplist00" + std::string(DecodeBudget::maximumFileSize - 7, '\0')), {},
         nothingStored, fiveOverNothing, {"more than " + std::to_string(DecodeBudget::maximumFileSize) + " bytes", "set aside as"},
         Kept::aside},
        {"deep binary nesting", file(deepBinaryFile()), {}, nothingStored, fiveOverNothing, damaged, Kept::aside},
        {"deep XML nesting", file(deepXmlFile()), {}, nothingStored, fiveOverNothing, damaged, Kept::aside},
        {"texts that are no UTF-8", file(nonUtf8File()), {},
         "form value=12 note=\xff\xfe\x80z\nfavorites ,,, recents ,,,,", fiveOverNothing, {}, Kept::nothingToKeep},
        {"values of the wrong types", file(domainFile({{"FORM_INFORMATION", "text"}, {"FR4_INFORMATION", 42}})), {},
         "form none\nfr4 none", fiveOverNothing, {"did not decode; the file is kept as"}, Kept::aside},
        {"a record cut short", file(recordCutShortFile()), {}, "form value=7 note=private note\nfr4 none",
         fiveOverNothing, {"did not decode; the file is kept as"}, Kept::favoritesAside},
        {"FIFO",
         [](const PrivateDefaultsFolder& folder) {
             EXPECT_EQ(mkfifo(folder.defaultsFile().c_str(), 0600), 0);
             return std::string();
         },
         {}, nothingStored, nothingStored, {"is not a regular file", "not saved: is not a regular file"}, Kept::nothingToKeep,
         [](const PrivateDefaultsFolder& folder) { EXPECT_TRUE(fs::is_fifo(folder.defaultsFile())); }},
        {"directory",
         [](const PrivateDefaultsFolder& folder) {
             fs::create_directory(folder.defaultsFile());
             return std::string();
         },
         {}, nothingStored, nothingStored, {"is not a regular file", "not saved: is not a regular file"}, Kept::nothingToKeep,
         [](const PrivateDefaultsFolder& folder) { EXPECT_TRUE(fs::is_directory(folder.defaultsFile())); }},
        {"symlink to a file",
         [](const PrivateDefaultsFolder& folder) {
             std::string good = sevenFile(folder);
             fs::create_directory(folder.folder() + "/kept");
             fs::rename(folder.defaultsFile(), folder.folder() + "/kept/defaults.plist");
             fs::create_symlink("kept/defaults.plist", folder.defaultsFile());
             return std::string();
         },
         {}, sevenStored, fiveOverSeven, {}, Kept::nothingToKeep,
         [](const PrivateDefaultsFolder& folder) {
             EXPECT_TRUE(fs::is_symlink(folder.defaultsFile()));
             EXPECT_EQ(fs::read_symlink(folder.defaultsFile()), "kept/defaults.plist");
             EXPECT_FALSE(storedValue(folder.folder() + "/kept/defaults.plist", "FR4_INFORMATION").isNull());
         }},
        {"dangling symlink",
         [](const PrivateDefaultsFolder& folder) {
             fs::create_symlink("kept.plist", folder.defaultsFile());
             return std::string();
         },
         {}, nothingStored, fiveOverNothing, {}, Kept::nothingToKeep,
         [](const PrivateDefaultsFolder& folder) {
             EXPECT_TRUE(fs::is_symlink(folder.defaultsFile()));
             EXPECT_TRUE(fs::is_regular_file(folder.folder() + "/kept.plist"));
         }},
        {"symlink loop",
         [](const PrivateDefaultsFolder& folder) {
             fs::create_symlink(folder.defaultsFile(), folder.defaultsFile());
             return std::string();
         },
         {}, nothingStored, nothingStored,
         {"cannot be opened (Too many levels of symbolic links); its values are not used", "not saved: cannot be opened"},
         Kept::nothingToKeep},
        {"unreadable file",
         [](const PrivateDefaultsFolder& folder) {
             std::string good = sevenFile(folder);
             giveToNobody(folder.folder());
             // Root's file without read permission in the helper's own folder, so that only the
             // store's refusal keeps a save from replacing it.
             if (runAsRoot()) {
                 EXPECT_EQ(lchown(folder.defaultsFile().c_str(), 0, 0), 0);
             }
             chmod(folder.defaultsFile().c_str(), 0);
             return good;
         },
         {"--as-nobody"}, nothingStored, nothingStored,
         {"cannot be opened (Permission denied); its values are not used", "not saved: cannot be opened (Permission denied)"},
         Kept::inPlace},
        {"unwritable folder",
         [](const PrivateDefaultsFolder& folder) {
             std::string good = sevenFile(folder);
             giveToNobody(folder.folder());
             chmod(folder.folder().c_str(), 0500);
             return good;
         },
         {"--as-nobody"}, sevenStored, sevenStored, {"not saved: cannot create a temporary file", "Permission denied"},
         Kept::inPlace},
        {"full disk", sevenFile, {"--file-size-limit", "1000"}, sevenStored, sevenStored,
         {"not saved: cannot write", "File too large"}, Kept::inPlace},
        {"directory at the lock's path",
         [](const PrivateDefaultsFolder& folder) {
             std::string good = sevenFile(folder);
             fs::remove(folder.defaultsFile() + ".lock");
             fs::create_directory(folder.defaultsFile() + ".lock");
             return good;
         },
         {}, sevenStored, sevenStored, {"not saved: the lock file", "cannot be opened (Is a directory)"}, Kept::inPlace},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PrivateDefaultsFolder folder;
        const std::string readable = row.prepare(folder);
        std::vector<std::string> options = row.options;
        options.push_back("session");

        DefaultsWriterProcess start(options);
        EXPECT_EQ(start.readShown(), row.shown);
        start.send("peak");
        std::string peak = start.readLine();
        ASSERT_TRUE(peak.starts_with("peak ")) << peak;
        EXPECT_LT(std::stol(peak.substr(5)), 200 * 1024) << "kB taken by the start";
        start.send("convert 5");
        EXPECT_EQ(start.readLine(), "converted");
        auto outcome = start.finish();
        EXPECT_TRUE(outcome.finishedInTime);
        EXPECT_EQ(outcome.status, 0);

        // One line per event, each naming the file; the user's texts never appear.
        std::string errors = outcome.errors;
        for (const auto& piece : row.reported) {
            auto at = errors.find(piece);
            EXPECT_NE(at, std::string::npos) << piece << " in:\n" << outcome.errors;
            if (at != std::string::npos) errors.erase(0, at + piece.size());
        }
        if (row.reported.empty()) {
            EXPECT_EQ(outcome.errors, "");
        }
        std::istringstream lines(outcome.errors);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_TRUE(line.starts_with("quorvane: " + folder.defaultsFile() + ": ")) << line;
            EXPECT_EQ(line.find("private note"), std::string::npos) << line;
        }

        DefaultsWriterProcess restart(options);
        EXPECT_EQ(restart.readShown(), row.shownAfterSave);
        EXPECT_TRUE(restart.finish().finishedInTime);

        auto aside = setAside(folder);
        bool keptAside = row.kept == Kept::aside || row.kept == Kept::favoritesAside;
        ASSERT_EQ(aside.size(), keptAside ? 1u : 0u);
        if (row.kept == Kept::aside) {
            EXPECT_EQ(PrivateDefaultsFolder::contents(aside[0]), readable);
        }
        if (row.kept == Kept::favoritesAside) {
            PrivateDefaultsFolder::write(folder.folder() + "/original", readable);
            EXPECT_EQ(storedValue(aside[0], "FR4_INFORMATION"), storedValue(folder.folder() + "/original", "FR4_INFORMATION"));
        }
        chmod(folder.folder().c_str(), 0700);
        if (row.kept == Kept::inPlace) {
            chmod(folder.defaultsFile().c_str(), 0600);
            EXPECT_EQ(PrivateDefaultsFolder::contents(folder.defaultsFile()), readable);
        }
        row.afterwards(folder);
    }
}

// Another copy holds the lock and does not let go (stopped, say): the start does not wait for
// it, a save gives up after a few seconds and says so, and the next save once the lock is free
// writes what was kept back.
TEST(HostileStoredFiles, LockHeldByAnotherCopyDelaysOnlySavesAndForAFewSeconds) {
    PrivateDefaultsFolder folder;
    sevenFile(folder);
    const std::string before = PrivateDefaultsFolder::contents(folder.defaultsFile());
    int held = open((folder.defaultsFile() + ".lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    DefaultsWriterProcess copy({"session"});
    EXPECT_EQ(copy.readShown(), sevenStored);
    copy.send("convert 5");
    copy.send("show");
    EXPECT_EQ(copy.readLine(), "converted");
    EXPECT_EQ(copy.readShown(), fiveOverSeven) << "the running copy keeps its changes for the next save";
    EXPECT_EQ(PrivateDefaultsFolder::contents(folder.defaultsFile()), before);

    close(held);
    copy.send("convert 6");
    EXPECT_EQ(copy.readLine(), "converted");
    auto outcome = copy.finish();
    EXPECT_TRUE(outcome.finishedInTime);
    const std::string refused = "quorvane: " + folder.defaultsFile() + ": not saved: the lock file " +
                                folder.defaultsFile() + ".lock stayed locked by another process\n";
    EXPECT_EQ(outcome.errors, refused + refused);

    DefaultsWriterProcess restart({"session"});
    EXPECT_EQ(restart.readShown(), "form value=6 note=\nfavorites ,,, recents 6,5,7,,");
}

// No HOME, no XDG_CONFIG_HOME and no passwd entry: nothing is stored anywhere, not in a shared
// folder nor the working folder, the program still runs, and that is reported.
TEST(HostileStoredFiles, WithoutAHomeFolderNothingIsStored) {
    if (!runAsRoot()) GTEST_SKIP() << "only root can become a user without a passwd entry";
    ASSERT_EQ(getpwuid(54321), nullptr) << "the helper's user must have no passwd entry";
    PrivateDefaultsFolder working;
    EXPECT_EQ(chown(working.folder().c_str(), 54321, 54321), 0);
    const bool sharedBefore = fs::exists("/tmp/.config");

    DefaultsWriterProcess copy({"--without-home", "session"}, working.folder());
    EXPECT_EQ(copy.readShown(), nothingStored);
    copy.send("convert 5");
    copy.send("show");
    EXPECT_EQ(copy.readLine(), "converted");
    EXPECT_EQ(copy.readShown(), fiveOverNothing) << "the run keeps its changes in memory";
    auto outcome = copy.finish();
    EXPECT_EQ(outcome.status, 0);
    const std::string name = std::string("quorvane: ") + BuildSettings::bundleIdentifier + ".plist: ";
    EXPECT_EQ(outcome.errors, name + "nothing is stored: there is no home folder (HOME is not set and the user has "
                                     "no passwd entry)\n" +
                                  name + "not saved: there is no home folder to keep it in\n" + name +
                                  "not saved: there is no home folder to keep it in\n");
    EXPECT_TRUE(fs::is_empty(working.folder()));
    EXPECT_EQ(fs::exists("/tmp/.config"), sharedBefore);
}
