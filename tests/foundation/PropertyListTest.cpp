#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>

#include "platform/foundation/OpenStepPropertyList.h"
#include "platform/foundation/PropertyListSerialization.h"

using Dict = PlistValue::Dictionary;
using Array = PlistValue::Array;

TEST(PropertyListSerialization, BinaryRoundTripKeepsEveryKind) {
    PlistValue value(Dict{
        {"flag", true},
        {"count", 100000},
        {"negative", std::int64_t{-5}},
        {"real", 0.012},
        {"text", "μ ≈ <br>"},
        {"empty", ""},
        {"data", PlistValue::Data{0, 1, 0xFF}},
        {"uid", PlistValue::Uid{7}},
        {"list", Array{"ja", "en", Dict{}}},
    });
    auto data = PropertyListSerialization::dataWithPropertyList(value);
    EXPECT_EQ(std::string(data.begin(), data.begin() + 8), "bplist00");
    EXPECT_EQ(PropertyListSerialization::propertyListWithData(data), value);
}

// libplist's binary reader, through its XML writer, as a second reader of what is written: counts
// from 15 on, two-byte references, four-byte offsets, every integer width, UTF-16 with a pair.
TEST(PropertyListSerialization, BinaryIsReadAlikeByAnotherReader) {
    Array many;
    for (int i = 0; i < 300; ++i) many.push_back(i % 2 ? PlistValue(i) : PlistValue("item " + std::to_string(i)));
    PlistValue value(Dict{
        {"widths", Array{0, 255, 256, 65536, std::int64_t{1} << 32, std::int64_t{-1}}},
        {"fifteen", "fifteen letters"},
        {"long", std::string(70000, 'a') + "z"},
        {"utf16", "μ ≈ 😀, fifteen or more units"},
        {"data", PlistValue::Data(20, 0xAB)},
        {"uid", PlistValue::Uid{300}},
        {"many", many},
        {"half", 0.5},
        {"nested", Dict{{"no", false}, {"empty", Array{}}}},
    });
    auto data = PropertyListSerialization::dataWithPropertyList(value);
    EXPECT_EQ(PropertyListSerialization::propertyListWithData(data), value);

    plist_t root = nullptr;
    plist_from_bin(reinterpret_cast<const char*>(data.data()), static_cast<uint32_t>(data.size()), &root);
    ASSERT_NE(root, nullptr);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    plist_free(root);
    ASSERT_NE(xml, nullptr);
    PlistValue::Data xmlData(xml, xml + length);
    std::free(xml);
    EXPECT_EQ(PropertyListSerialization::propertyListWithData(xmlData), value);
}

TEST(PropertyListSerialization, ReadsXmlAndRefusesWhatIsNoPropertyList) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>CFBundleName</key><string>Quorvane</string>
<key>list</key><array><integer>3</integer><true/></array></dict></plist>)";
    EXPECT_EQ(PropertyListSerialization::propertyListWithData(PlistValue::Data(xml.begin(), xml.end())),
              PlistValue(Dict{{"CFBundleName", "Quorvane"}, {"list", Array{3, true}}}));

    std::string deep = std::string(1000, '(');
    for (const std::string& bytes : {std::string(), std::string("bplist00"), std::string("garbage"),
                                     xml.substr(0, xml.size() / 2), std::string(200, '\xff'),
                                     "<plist><array>" + std::string(5000, 'x'), deep}) {
        SCOPED_TRACE(bytes.substr(0, 20));
        EXPECT_TRUE(PropertyListSerialization::propertyListWithData(
                        PlistValue::Data(bytes.begin(), bytes.end()))
                        .isNull());
    }
}

namespace {
// A binary property list of the given objects, one-byte offsets and references, object 0 on top.
PlistValue::Data binaryList(const std::vector<std::vector<std::uint8_t>>& objects) {
    PlistValue::Data data{'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    std::vector<std::uint8_t> offsets;
    for (const auto& object : objects) {
        offsets.push_back(static_cast<std::uint8_t>(data.size()));
        data.insert(data.end(), object.begin(), object.end());
    }
    auto table = static_cast<std::uint8_t>(data.size());
    data.insert(data.end(), offsets.begin(), offsets.end());
    std::uint8_t trailer[32] = {0, 0, 0, 0, 0, 0, 1, 1};
    trailer[15] = static_cast<std::uint8_t>(objects.size());
    trailer[31] = table;
    data.insert(data.end(), trailer, trailer + 32);
    return data;
}
}  // namespace

TEST(PropertyListSerialization, BinaryReaderRefusesMalformedStructure) {
    ASSERT_EQ(PropertyListSerialization::propertyListWithData(binaryList({{0xA1, 1}, {0x51, 'x'}})),
              PlistValue(Array{"x"}));
    struct Case {
        const char* name;
        PlistValue::Data data;
    } cases[] = {
        {"array holding itself", binaryList({{0xA1, 0}})},
        {"integer as a dictionary key", binaryList({{0xD1, 1, 1}, {0x10, 5}})},
        {"reference beyond the objects", binaryList({{0xA1, 9}})},
        {"string longer than the file", binaryList({{0x5F, 0x10, 0xFF}})},
        {"unknown marker", binaryList({{0x70}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(PropertyListSerialization::propertyListWithData(c.data).isNull());
    }
}

TEST(PropertyListSerialization, TextsAreWrittenAsValidUtf8) {
    struct Case {
        std::string text;
        std::string written;
    } cases[] = {
        {"μ ≈ 😀", "μ ≈ 😀"},
        {"\xff\xfe" "12", "\uFFFD\uFFFD" "12"},
        {std::string("a\0b", 3), "a\uFFFDb"},
        {"\xce", "\uFFFD"},
        {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"μa\xff≈\xc0\x80z", "μa\uFFFD≈\uFFFD\uFFFDz"},
        {std::string("a long ascii\0run of text", 24), "a long ascii\uFFFDrun of text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        auto data = PropertyListSerialization::dataWithPropertyList(Dict{{c.text, c.text}});
        EXPECT_EQ(PropertyListSerialization::propertyListWithData(data), PlistValue(Dict{{c.written, c.written}}));
    }
}

TEST(OpenStepPropertyList, ParsesTheOldTextSyntax) {
    struct Case {
        const char* text;
        PlistValue value;
    } cases[] = {
        {"(ja)", Array{"ja"}},
        {"( ja, en )", Array{"ja", "en"}},
        {"(a, \"b c\",)", Array{"a", "b c"}},
        {"()", Array{}},
        {"word", "word"},
        {"-12.5e+3", "-12.5e+3"},
        {"\"quoted \\\"inner\\\" \\n\"", "quoted \"inner\" \n"},
        {"{ k = v; list = (1, 2); }", Dict{{"k", "v"}, {"list", Array{"1", "2"}}}},
        {"{}", Dict{}},
        {"", PlistValue()},
        {"(ja", PlistValue()},
        {"(a b)", PlistValue()},
        {"{ k = v }", PlistValue()},
        {"\"open", PlistValue()},
        {"two words", PlistValue()},
        {"ja)", PlistValue()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseOpenStepPropertyList(c.text), c.value);
    }
    EXPECT_TRUE(parseOpenStepPropertyList(std::string(100000, '(') + std::string(100000, ')')).isNull());
}
