/*
 * Tests the keyed archiver and unarchiver with a small two-text class, in both directions. Written
 * archives are parsed as property lists and compared with the expected object table, while
 * archives built by hand are given to the reader. In that table entry 0 is the nil marker, and
 * objects refer to each other by their index in it. Damaged, cut or too costly input must give
 * null, and the archiver returns empty data for a record that could not be read back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DecodeBudget.h"
#include "platform/foundation/NSCoder.h"
#include "platform/foundation/NSCoding.h"
#include "platform/foundation/NSKeyedArchiver.h"
#include "platform/foundation/NSKeyedUnarchiver.h"
#include "platform/foundation/PropertyListSerialization.h"

namespace {
// A minimal record with two optional texts, so that nil, empty and filled values can be told
// apart. The decoding constructor and encodeWithCoder() must use the same keys, since values are
// matched by key.
class TwoTexts : public NSObject, public NSCoding {
public:
    TwoTexts(std::optional<std::string> a, std::optional<std::string> b)
        : a(std::move(a)), b(std::move(b)) {}
    explicit TwoTexts(NSCoder& coder) : a(coder.decodeObjectForKey("a")), b(coder.decodeObjectForKey("b")) {}
    // a is written before b, which fixes their places in the object table that the tests below
    // compare.
    void encodeWithCoder(NSCoder& coder) const override {
        coder.encodeObject(a, "a");
        coder.encodeObject(b, "b");
    }
    std::optional<std::string> a, b;
};
// The unarchiver finds the class by the name stored in the archive, so the record could not be
// read back without this registration.
QV_REGISTER_CODING_CLASS(TwoTexts);

using Uid = PlistValue::Uid;
using Dict = PlistValue::Dictionary;
using Array = PlistValue::Array;

Dict classDescription(const std::string& name) {
    return {{"$classname", name}, {"$classes", Array{name, "NSObject"}}};
}

// Wraps an object table in the outer dictionary of a keyed archive. The root is entry 1 by
// default, because entry 0 holds "$null". Tests pass another root to point at nil or past the end.
Dict archive(Array objects, Uid root = {1}) {
    return {{"$archiver", "NSKeyedArchiver"},
            {"$version", 100000},
            {"$top", Dict{{"root", root}}},
            {"$objects", std::move(objects)}};
}

PlistValue::Data binary(const Dict& value) { return PropertyListSerialization::dataWithPropertyList(value); }

// Gives null both when the archive cannot be read and when its root is some other class.
std::shared_ptr<TwoTexts> unarchive(const PlistValue::Data& data) {
    return std::dynamic_pointer_cast<TwoTexts>(NSKeyedUnarchiver::unarchiveObjectWithData(data));
}
}  // namespace

TEST(NSKeyedArchiver, WritesThePlatformsKeyedArchiveForm) {
    auto data = NSKeyedArchiver::archivedDataWithRootObject(TwoTexts("x", ""));
    ASSERT_EQ(std::string(data.begin(), data.begin() + 8), "bplist00");
    // The table is "$null" at 0, the record at 1, "x" at 2, the empty text at 3 and the class at
    // 4. The empty text has an entry of its own and is not treated as nil.
    Dict root{{"$class", Uid{4}}, {"a", Uid{2}}, {"b", Uid{3}}};
    EXPECT_EQ(PropertyListSerialization::propertyListWithData(data),
              PlistValue(archive({"$null", root, "x", "", classDescription("TwoTexts")})));
}

TEST(NSKeyedArchiver, NilIsUidZeroAndReadsBackAsNil) {
    auto data = NSKeyedArchiver::archivedDataWithRootObject(TwoTexts(std::nullopt, "y"));
    // Nil takes no new entry, so "y" moves up to 2 and the class to 3.
    Dict root{{"$class", Uid{3}}, {"a", Uid{0}}, {"b", Uid{2}}};
    EXPECT_EQ(PropertyListSerialization::propertyListWithData(data),
              PlistValue(archive({"$null", root, "y", classDescription("TwoTexts")})));
    auto decoded = unarchive(data);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->a, std::nullopt);
    EXPECT_EQ(decoded->b, "y");
}

TEST(NSKeyedArchiver, TextsRoundTripExactly) {
    // "$null" as a user's text is a string like any other; only UID 0 means nil.
    const std::string texts[] = {"", "$null", "12.50", "μ ≈ 1e-09 <br>", std::string(100000, '7')};
    for (const auto& text : texts) {
        // Cut to 20 bytes, because one of the texts is 100000 characters long and would flood a
        // failure message.
        SCOPED_TRACE(text.substr(0, 20));
        auto decoded = unarchive(NSKeyedArchiver::archivedDataWithRootObject(TwoTexts(text, text)));
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->a, text);
        EXPECT_EQ(decoded->b, text);
    }
}

TEST(NSKeyedUnarchiver, ReadsSharedStringsAndXml) {
    // Both keys name entry 2, so one stored string has to fill both members.
    Dict root{{"$class", Uid{3}}, {"a", Uid{2}}, {"b", Uid{2}}};
    auto decoded = unarchive(binary(archive({"$null", root, "same", classDescription("TwoTexts")})));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->a, "same");
    EXPECT_EQ(decoded->b, "same");

    // XML has no type for a UID, so each one is written as a dictionary with the single key
    // CF$UID. The record leaves out b on purpose.
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>$archiver</key><string>NSKeyedArchiver</string>
 <key>$version</key><integer>100000</integer>
 <key>$top</key><dict><key>root</key><dict><key>CF$UID</key><integer>1</integer></dict></dict>
 <key>$objects</key><array>
  <string>$null</string>
  <dict>
   <key>$class</key><dict><key>CF$UID</key><integer>3</integer></dict>
   <key>a</key><dict><key>CF$UID</key><integer>2</integer></dict>
  </dict>
  <string>from xml</string>
  <dict><key>$classname</key><string>TwoTexts</string>
   <key>$classes</key><array><string>TwoTexts</string><string>NSObject</string></array></dict>
 </array>
</dict></plist>)";
    decoded = unarchive(PlistValue::Data(xml.begin(), xml.end()));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->a, "from xml");
    EXPECT_EQ(decoded->b, std::nullopt) << "a key missing from the archive decodes as nil";
}

TEST(NSKeyedUnarchiver, DamagedArchivesGiveNull) {
    // The sound record that most cases start from. With three more entries around it the table has
    // indexes 0 to 3, so 9, 40 and 7 in the cases below point outside.
    Dict good{{"$class", Uid{3}}, {"a", Uid{2}}};
    struct Case {
        const char* name;
        PlistValue::Data data;
    } cases[] = {
        {"no data", {}},
        {"not a property list", {'h', 'e', 'l', 'l', 'o'}},
        {"not a dictionary", PropertyListSerialization::dataWithPropertyList(Array{"$null"})},
        {"other archiver", [&] {
             // The lambda changes one key in a finished archive, so the archiver's name is the one
             // thing wrong with it.
             auto a = archive({"$null", good, "t", classDescription("TwoTexts")});
             a["$archiver"] = "Other";
             return binary(a);
         }()},
        {"root beyond the objects", binary(archive({"$null", good, "t", classDescription("TwoTexts")}, {9}))},
        {"root is $null", binary(archive({"$null", good, "t", classDescription("TwoTexts")}, {0}))},
        {"key beyond the objects",
         binary(archive({"$null", Dict{{"$class", Uid{3}}, {"a", Uid{40}}}, "t", classDescription("TwoTexts")}))},
        {"key without a UID",
         binary(archive({"$null", Dict{{"$class", Uid{3}}, {"a", 2}}, "t", classDescription("TwoTexts")}))},
        {"class beyond the objects", binary(archive({"$null", Dict{{"$class", Uid{7}}}, "t"}))},
        {"unregistered class", binary(archive({"$null", good, "t", classDescription("SomethingElse")}))},
        {"class without a name", binary(archive({"$null", good, "t", Dict{}}))},
    };
    // Calls the unarchiver directly and not through unarchive(), whose cast would also turn an
    // object of the wrong class into null.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NSKeyedUnarchiver::unarchiveObjectWithData(c.data), nullptr);
    }
}

TEST(NSKeyedUnarchiver, EveryTruncationOfAnArchiveGivesNull) {
    auto data = NSKeyedArchiver::archivedDataWithRootObject(TwoTexts("value", "note"));
    // Shows that the whole archive can be read, so a null in the loop is due to the missing bytes.
    // The loop begins with no data at all and stops one byte short of the full length.
    ASSERT_NE(unarchive(data), nullptr);
    for (std::size_t length = 0; length < data.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_EQ(unarchive(PlistValue::Data(data.begin(), data.begin() + length)), nullptr);
    }
}

TEST(NSKeyedUnarchiver, TextsHandedToTheRecordCostTheBudgetEachTime) {
    // A third of the budget: read as values and once in the record it fits, named by both keys
    // it does not; and the archiver refuses to write what would not read back, although libplist
    // would store the two equal texts once.
    const std::string third(DecodeBudget::defaultSize / 3, 'x');
    // Reading the text costs one third, and each key that names it costs another. With one key
    // that makes two thirds. With two keys it makes three thirds and leaves no room for the other
    // strings.
    Dict once{{"$class", Uid{3}}, {"a", Uid{2}}};
    Dict twice{{"$class", Uid{3}}, {"a", Uid{2}}, {"b", Uid{2}}};
    ASSERT_NE(unarchive(binary(archive({"$null", once, third, classDescription("TwoTexts")}))), nullptr);
    EXPECT_EQ(unarchive(binary(archive({"$null", twice, third, classDescription("TwoTexts")}))), nullptr);
    // Empty data is how the archiver reports the refusal. The next line shows that one large text
    // beside an empty one is still written.
    EXPECT_TRUE(NSKeyedArchiver::archivedDataWithRootObject(TwoTexts(third, third)).empty());
    EXPECT_FALSE(NSKeyedArchiver::archivedDataWithRootObject(TwoTexts(third, "")).empty());
}
