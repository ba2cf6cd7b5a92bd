/*
 * Saves the form record and the FR4 record through their managers and checks what a later load
 * returns, with good, partial, foreign and damaged data. Each test first makes its own
 * PrivateDefaultsFolder, so it begins with no stored record. Records are flattened by texts() into
 * lists of optional strings, which lets one comparison cover a whole record and tell a null text
 * from an empty one. Data travels from a manager through the shared NSUserDefaults object to the
 * defaults file; relaunch() drops that object, and store() bypasses the managers to plant raw
 * values.
 */
#include <gtest/gtest.h>

#include "model/FR4InformationManager.h"
#include "model/FormInformationManager.h"
#include "platform/foundation/NSKeyedArchiver.h"
#include "platform/foundation/PropertyListSerialization.h"
#include "tests/support/PrivateDefaultsFolder.h"

namespace {
std::shared_ptr<FormInformation> loadForm() {
    return FormInformationManager::instance().newLoadedFormInformation();
}

std::shared_ptr<FR4Information> loadFR4() { return FR4InformationManager::instance().newLoadedFR4Information(); }

// The order here is relied on by expected lists written out by hand: the map query comes first and
// the telephone number third.
std::vector<std::optional<std::string>> texts(const FormInformation& r) {
    return {r.mapQuery(), r.mailAddress(), r.telNumber(), r.searchQuery(), r.mailType(), r.preType()};
}

// The nine values come first and their nine notes follow in the same order, so the note of entry i
// stands at i + 9.
std::vector<std::optional<std::string>> texts(const FR4Information& r) {
    return {r.favorite1(),  r.favorite2(),  r.favorite3(),  r.favorite4(),  r.recent1(),  r.recent2(),
            r.recent3(),    r.recent4(),    r.recent5(),    r.favorite1m(), r.favorite2m(), r.favorite3m(),
            r.favorite4m(), r.recent1m(),   r.recent2m(),   r.recent3m(),   r.recent4m(),   r.recent5m()};
}

// All six texts differ, so two fields swapped while saving or loading would show. The map query
// has a character outside ASCII, and "1.0" and "-1" must come back as the same texts, not as
// reformatted numbers.
FormInformation sampleForm() {
    FormInformation form;
    form.setMapQuery("note μ");
    form.setMailAddress("aux");
    form.setTelNumber("1.0");
    form.setSearchQuery("search");
    form.setMailType("-1");
    form.setPreType("4");
    return form;
}

// Drops the shared defaults object, so that the next access has to start from the file on disk, as
// a new process would.
void relaunch() { NSUserDefaults::resetStandardUserDefaults(); }

// Writes a raw value under a record's key without going through a manager, which is how the tests
// plant data that saving a record would not produce.
void store(const PlistValue& value, const std::string& key) {
    NSUserDefaults::standardUserDefaults().setObject(value, key);
    NSUserDefaults::standardUserDefaults().synchronize();
}
}  // namespace

TEST(RecordStores, FreshInstallLoadsAllEmptyRecords) {
    PrivateDefaultsFolder folder;
    auto form = loadForm();
    auto fr4 = loadFR4();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(fr4, nullptr);
    // The expected entries are empty strings, not nullopt: a record that was not saved yet still
    // loads with its texts present.
    EXPECT_EQ(texts(*form), std::vector<std::optional<std::string>>(6, std::string()));
    EXPECT_EQ(texts(*fr4), std::vector<std::optional<std::string>>(18, std::string()));
    EXPECT_FALSE(std::filesystem::exists(folder.defaultsFile())) << "registered defaults are never written";
}

TEST(RecordStores, SavedRecordsComeBackAfterRelaunchAsNewObjects) {
    PrivateDefaultsFolder folder;
    FormInformation form = sampleForm();
    // Only four of the eighteen texts are set, one of them to an empty string. The comparison with
    // this same object at the end also covers the texts left as they were created.
    FR4Information fr4;
    fr4.setFavorite2("5");
    fr4.setRecent1("1.0");
    fr4.setRecent1m("");
    fr4.setRecent5m("oldest");
    FormInformationManager::instance().saveFormInformation(&form);
    FR4InformationManager::instance().saveFR4Information(&fr4);

    relaunch();
    auto loaded = loadForm();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(texts(*loaded), texts(form));
    EXPECT_EQ(loaded->mailType(), "-1");
    auto again = loadForm();
    EXPECT_NE(again, loaded) << "every load makes an independent record";
    again->setTelNumber("changed");
    EXPECT_EQ(loaded->telNumber(), "1.0");
    auto loadedFR4 = loadFR4();
    ASSERT_NE(loadedFR4, nullptr);
    EXPECT_EQ(texts(*loadedFR4), texts(fr4));
}

TEST(RecordStores, SavingNullChangesNothing) {
    PrivateDefaultsFolder folder;
    FormInformation form = sampleForm();
    FormInformationManager::instance().saveFormInformation(&form);
    // A form is saved first so that there is something to lose. Comparing the raw bytes of the
    // file catches a change that loading the form alone would not show.
    std::string before = PrivateDefaultsFolder::contents(folder.defaultsFile());
    FormInformationManager::instance().saveFormInformation(nullptr);
    FR4InformationManager::instance().saveFR4Information(nullptr);
    EXPECT_EQ(PrivateDefaultsFolder::contents(folder.defaultsFile()), before);
    EXPECT_EQ(texts(*loadForm()), texts(form));
}

TEST(RecordStores, TheTwoStoresNeverTouchEachOthersKey) {
    PrivateDefaultsFolder folder;
    FormInformation form = sampleForm();
    FormInformationManager::instance().saveFormInformation(&form);
    PlistValue formArchive = NSUserDefaults::standardUserDefaults().objectForKey("FORM_INFORMATION");
    FR4Information fr4;
    fr4.setFavorite1("3");
    FR4InformationManager::instance().saveFR4Information(&fr4);
    EXPECT_EQ(NSUserDefaults::standardUserDefaults().objectForKey("FORM_INFORMATION"), formArchive);

    std::string bytes = PrivateDefaultsFolder::contents(folder.defaultsFile());
    // Parses the file itself instead of asking the defaults object, so the checks below hold for
    // what reached the disk. A size of 2 shows that saving added no key besides the two records.
    auto domain = PersistentDomainFile::domainFromData(PlistValue::Data(bytes.begin(), bytes.end()));
    ASSERT_TRUE(domain);
    EXPECT_EQ(domain->size(), 2u);
    EXPECT_EQ(domain->at("FORM_INFORMATION"), formArchive);
    // This equality needs archiving to be repeatable: archiving the same record a second time must
    // give the same bytes.
    EXPECT_EQ(domain->at("FR4_INFORMATION"), PlistValue(NSKeyedArchiver::archivedDataWithRootObject(fr4)));
}

TEST(RecordStores, ArchiveWithSomeKeysLoadsTheOthersAsNull) {
    PrivateDefaultsFolder folder;
    using Uid = PlistValue::Uid;
    // Each Uid is an index into "$objects" below: 0 is "$null", 1 this root, 2 "12", 3 "note" and
    // 4 the class entry. The telephone number therefore resolves to "12" and the map query to
    // "note". The mail type refers to "$null", and three keys are left out; both kinds must load
    // as nullopt.
    PlistValue::Dictionary root{{"$class", Uid{4}},
                                {"FORM_INFORMATION_TEL_NUMBER", Uid{2}},
                                {"FORM_INFORMATION_MAP_QUERY", Uid{3}},
                                {"FORM_INFORMATION_MAIL_TYPE", Uid{0}}};
    PlistValue::Dictionary archive{
        {"$archiver", "NSKeyedArchiver"},
        {"$version", 100000},
        {"$top", PlistValue::Dictionary{{"root", Uid{1}}}},
        {"$objects", PlistValue::Array{"$null", root, "12", "note",
                                       PlistValue::Dictionary{{"$classname", "FormInformation"},
                                                              {"$classes", PlistValue::Array{"FormInformation", "NSObject"}}}}},
    };
    store(PropertyListSerialization::dataWithPropertyList(archive), "FORM_INFORMATION");
    auto form = loadForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(texts(*form), (std::vector<std::optional<std::string>>{"note", std::nullopt, "12", std::nullopt,
                                                                     std::nullopt, std::nullopt}));
}

TEST(RecordStores, StoredDataThatIsNoRecordOfTheClassLoadsAsNull) {
    PrivateDefaultsFolder folder;
    FR4Information fr4;
    FormInformation form;
    struct Case {
        const char* name;
        PlistValue value;
    } cases[] = {
        {"archive of the other record", NSKeyedArchiver::archivedDataWithRootObject(fr4)},
        {"bytes that are no archive", PlistValue::Data{'b', 'p', 'l', 'i', 's', 't', '0', '0', 1}},
        {"empty data", PlistValue::Data{}},
        {"a string instead of data", "FormInformation"},
    };
    // Each round overwrites the value of the round before under the same key, so one folder serves
    // all cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.value, "FORM_INFORMATION");
        EXPECT_EQ(loadForm(), nullptr);
    }
    // The mirror case: a form archive under the FR4 key must be refused as well, although the
    // archive itself is well formed.
    store(NSKeyedArchiver::archivedDataWithRootObject(form), "FR4_INFORMATION");
    EXPECT_EQ(loadFR4(), nullptr);
}

TEST(RecordStores, DamagedDefaultsFileStartsWithEmptyRecordsAndStaysOnDisk) {
    PrivateDefaultsFolder folder;
    const std::string damage = "bplist00 this file was cut short";
    PrivateDefaultsFolder::write(folder.defaultsFile(), damage);
    // Needed after writing the file by hand, because a defaults object already in memory would not
    // have seen the damaged bytes.
    relaunch();
    auto form = loadForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(texts(*form), std::vector<std::optional<std::string>>(6, std::string()));
    // The damaged file is looked for under another name, since the defaults file's own name is
    // needed for the next save.
    auto kept = folder.otherFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(PrivateDefaultsFolder::contents(folder.folder() + "/" + kept[0]), damage);

    // Saving after the damage has to work normally, and the copy set aside must keep its bytes
    // through that save and another relaunch.
    FormInformation saved = sampleForm();
    FormInformationManager::instance().saveFormInformation(&saved);
    relaunch();
    EXPECT_EQ(texts(*loadForm()), texts(saved));
    EXPECT_EQ(PrivateDefaultsFolder::contents(folder.folder() + "/" + kept[0]), damage);
}
