#include <gtest/gtest.h>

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
