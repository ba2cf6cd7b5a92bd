/*
 * Checks the property list readers and writers: binary lists in both directions, XML, and the old
 * text syntax. Values are written and read back, compared with libplist's reading, and cut into
 * pieces and joined again. Hand-built binary and XML inputs then test what is refused: broken
 * structure, nesting that is too deep, and content that would expand past a decode budget. The
 * writer is held to the same budget as the reader, so what it agrees to write can be read again.
 * Refusal shows as a null value when reading and as empty output when writing.
 */
#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>

#include "platform/foundation/DecodeBudget.h"
#include "platform/foundation/OpenStepPropertyList.h"
#include "platform/foundation/PropertyListSerialization.h"
#include "tests/support/BinaryPropertyLists.h"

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
    // Three hundred distinct entries make more objects than a one-byte reference can number, and
    // the 70001-byte text below puts later objects past what two-byte offsets reach.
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

    // Stays null if libplist can't read the bytes, which the assertion below turns into a failure.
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
    // The XML goes back through the same entry point, which tells the forms apart by their
    // content. A value that libplist understood differently would come out unequal here.
    EXPECT_EQ(PropertyListSerialization::propertyListWithData(xmlData), value);
}

// A file is written straight from the pieces: together they are the bytes of the whole list,
// long texts and data among them, next to each other or between short values.
TEST(PropertyListSerialization, PiecesHoldTheBytesOfTheWholeList) {
    const std::string longText(70000, 'a');
    const PlistValue::Data longData(100000, 0xAB);
    // The second case puts long values next to each other, with a short one in between, twice in
    // one array, and once with a non-ASCII letter at the end, which makes the whole text UTF-16 in
    // the file.
    const PlistValue cases[] = {
        Dict{{"short", "text"}, {"count", 3}},
        Dict{{"a", longData}, {"b", longText}, {"c", "between"}, {"d", longText + "μ"}, {"e", Array{longData, longData}}},
        Array{longText},
    };
    for (const auto& value : cases) {
        const auto whole = PropertyListSerialization::dataWithPropertyList(value);
        const auto pieces = PropertyListSerialization::piecesWithPropertyList(value);
        PlistValue::Data joined;
        for (const auto& piece : pieces.spans) joined.insert(joined.end(), piece.begin(), piece.end());
        EXPECT_EQ(pieces.size, whole.size());
        EXPECT_EQ(joined, whole);
        EXPECT_EQ(PropertyListSerialization::propertyListWithData(joined), value);
    }
    // A null inside a list can't be written. The result is then empty as a whole, with no pieces
    // for the long text before it.
    EXPECT_EQ(PropertyListSerialization::piecesWithPropertyList(Array{longText, PlistValue()}).size, 0u);
}

TEST(PropertyListSerialization, ReadsXmlAndRefusesWhatIsNoPropertyList) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>CFBundleName</key><string>Quorvane</string>
<key>list</key><array><integer>3</integer><true/></array></dict></plist>)";
    EXPECT_EQ(PropertyListSerialization::propertyListWithData(PlistValue::Data(xml.begin(), xml.end())),
              PlistValue(Dict{{"CFBundleName", "Quorvane"}, {"list", Array{3, true}}}));

    std::string deep = std::string(1000, '(');
    // Empty input, a bare header, plain junk, XML cut in half, bytes that are no text, an array
    // that never closes and a thousand open parentheses must all give null.
    for (const std::string& bytes : {std::string(), std::string("bplist00"), std::string("garbage"),
                                     xml.substr(0, xml.size() / 2), std::string(200, '\xff'),
                                     "<plist><array>" + std::string(5000, 'x'), deep}) {
        SCOPED_TRACE(bytes.substr(0, 20));
        EXPECT_TRUE(PropertyListSerialization::propertyListWithData(
                        PlistValue::Data(bytes.begin(), bytes.end()))
                        .isNull());
    }
}


TEST(PropertyListSerialization, BinaryReaderRefusesMalformedStructure) {
    // A sound list from the same helper reads correctly, so the refusals below come from the
    // defect in each case and not from how the file is built.
    ASSERT_EQ(PropertyListSerialization::propertyListWithData(binaryList({{0xA1, 1}, {0x51, 'x'}})),
              PlistValue(Array{"x"}));
    // Each case breaks one rule. In the first, the array's only reference is 0, its own number, so
    // following it would never end. In the third, reference 9 points past a file of one object. In
    // the fourth, the string announces 255 characters that the file doesn't have.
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
    // Each byte that can't belong to valid UTF-8 becomes one U+FFFD, so the three bytes of an
    // encoded surrogate give three and the overlong pair C0 80 gives two. A zero byte is replaced
    // as well, and the valid text around it stays.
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
        // The same text serves as key and value, so both ways of writing it are covered.
        auto data = PropertyListSerialization::dataWithPropertyList(Dict{{c.text, c.text}});
        EXPECT_EQ(PropertyListSerialization::propertyListWithData(data), PlistValue(Dict{{c.written, c.written}}));
    }
}

TEST(OpenStepPropertyList, ParsesTheOldTextSyntax) {
    // Unquoted words stay texts, so (1, 2) gives "1" and "2" and not numbers. An array may end in
    // a comma, but each dictionary entry needs its semicolon. Anything left after a complete
    // value, as in "ja)" or "two words", makes the whole text null.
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
    // The parentheses balance, so the syntax gives no reason to refuse this. It is the depth that
    // has to stop it.
    EXPECT_TRUE(parseOpenStepPropertyList(std::string(100000, '(') + std::string(100000, ')')).isNull());
}

// The string tables' syntax has comments and \U escapes; a command-line value has neither, and
// takes form feeds and vertical tabs for space.
TEST(OpenStepPropertyList, CommandLineTextKeepsItsOwnSyntax) {
    // Slashes count as word characters at the start of a text and as leftover text after a
    // complete value. In quotes, the backslash before U is dropped and the rest is kept as it
    // stands.
    struct Case {
        const char* text;
        PlistValue value;
    } cases[] = {
        {"//x", "//x"},
        {"(ja) /* en */", PlistValue()},
        {"(ja) // en", PlistValue()},
        {"\"\\U00e9\"", "U00e9"},
        {"\f(ja)\v", Array{"ja"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseOpenStepPropertyList(c.text), c.value);
    }
}

TEST(PropertyListSerialization, SharedReferencesCostTheBudgetAsCopies) {
    // Ten references to one 1000-byte data object, and ten data objects of their own.
    const PlistValue::Data bytes = [] {
        PlistValue::Data data = marker(0x4, 1000);
        data.resize(data.size() + 1000, 0x5A);
        return data;
    }();
    // Object 0 is an array whose ten references all name object 1, so the file holds the 1000
    // bytes once while the decoded value holds them ten times.
    const PlistValue::Data shared = binaryList({arrayOf(std::vector<std::uint64_t>(10, 1)), bytes});
    std::vector<PlistValue::Data> objects{arrayOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};
    objects.insert(objects.end(), 10, bytes);
    const PlistValue::Data copies = binaryList(objects);
    const PlistValue expected(Array(10, PlistValue::Data(1000, 0x5A)));

    // The cost is that of the decoded value, so one figure must fit both files exactly: a budget
    // of that size is enough, and one less is refused.
    const auto cost = PropertyListSerialization::readBackCost(expected);
    for (const auto* data : {&shared, &copies}) {
        DecodeBudget enough(cost), tooLittle(cost - 1);
        EXPECT_EQ(PropertyListSerialization::propertyListWithData(*data, enough), expected);
        EXPECT_TRUE(PropertyListSerialization::propertyListWithData(*data, tooLittle).isNull());
    }
}

TEST(PropertyListSerialization, DefaultBudgetStopsFilesThatWouldExpand) {
    // Ten references turn these 8 MiB into 80 MiB once decoded, although the file stores them
    // once.
    const PlistValue::Data eightMebibytes = [] {
        PlistValue::Data data = marker(0x4, 8 << 20);
        data.resize(data.size() + (8 << 20));
        return data;
    }();
    std::vector<PlistValue::Data> nested;
    // Level n refers twice to level n + 1, and the last object is a single true value. These 61
    // small objects would decode to 2 to the power of 60 leaves, so the reader has to stop on the
    // budget long before it finishes.
    for (std::uint64_t level = 0; level < 60; ++level) nested.push_back(arrayOf({level + 1, level + 1}));
    nested.push_back({0x09});
    std::string manyElements = "<plist><array>";
    for (int i = 0; i < 600000; ++i) manyElements += "<true/>";
    manyElements += "</array></plist>";
    struct Case {
        const char* name;
        PlistValue::Data data;
    } cases[] = {
        {"ten references to 8 MiB", binaryList({arrayOf(std::vector<std::uint64_t>(10, 1)), eightMebibytes})},
        {"60 levels of two references each", binaryList(nested)},
        {"XML of more elements than the budget has values",
         PlistValue::Data(manyElements.begin(), manyElements.end())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(PropertyListSerialization::propertyListWithData(c.data).isNull());
    }
}

TEST(PropertyListSerialization, NestingDeeperThanTheReadersAllowIsRefusedInEitherForm) {
    // The markup holds traps for anything that counts depth by looking for tags. The <array> in
    // the comment and the one in the CDATA section open nothing, so counting them would refuse the
    // deepest list allowed. The "/>" inside the attribute closes nothing, so taking it for an
    // empty element would let deeper lists through.
    auto xml = [](int depth) {
        std::string text = "<?xml version=\"1.0\"?><!-- <array> --><plist version=\"1.0\">";
        for (int i = 0; i < depth; ++i) text += "<array attribute=\"/>\">";
        text += "<string><![CDATA[<array>]]></string>";
        for (int i = 0; i < depth; ++i) text += "</array>";
        text += "</plist>";
        return PlistValue::Data(text.begin(), text.end());
    };
    // A chain in which each array holds only a reference to the next and the last one holds a
    // text. Both helpers get the same 4, because a million object numbers don't fit in two bytes.
    auto binary = [](std::uint64_t depth) {
        std::vector<PlistValue::Data> objects;
        for (std::uint64_t level = 0; level < depth; ++level) objects.push_back(arrayOf({level + 1}, 4));
        objects.push_back({0x51, 'x'});
        return binaryList(objects, 4);
    };
    // Builds the expected value from the inside out: the CDATA text wrapped in as many arrays as
    // the limit permits. The limit itself must pass, and one level more must not.
    PlistValue deepest("<array>");
    for (int i = 0; i < DecodeBudget::maximumDepth; ++i) deepest = PlistValue(Array{deepest});
    EXPECT_EQ(PropertyListSerialization::propertyListWithData(xml(DecodeBudget::maximumDepth)), deepest);
    EXPECT_TRUE(PropertyListSerialization::propertyListWithData(xml(DecodeBudget::maximumDepth + 1)).isNull());
    // libplist parses any depth but frees its tree recursively: this deep a file overflowed the stack.
    EXPECT_TRUE(PropertyListSerialization::propertyListWithData(xml(1000000)).isNull());
    EXPECT_FALSE(PropertyListSerialization::propertyListWithData(binary(DecodeBudget::maximumDepth)).isNull());
    EXPECT_TRUE(PropertyListSerialization::propertyListWithData(binary(1000000)).isNull());
}

TEST(PropertyListSerialization, WritesOnlyWhatReadsBackWithinTheBudget) {
    const std::string longText(5000, 'n');
    // Each case is one where the decoded size is easy to get wrong. The two-byte key FF FE becomes
    // two U+FFFD, six bytes of UTF-8, so the cost has to be taken after the repair. The
    // 5000-letter text occurs four times and has to count four times, even though the file stores
    // it once.
    struct Case {
        const char* name;
        PlistValue value;
    } cases[] = {
        {"texts that grow as valid UTF-8", Dict{{"\xff\xfe", std::string("a\0b\xce", 4)}}},
        {"equal texts that the writer stores once", Array{longText, longText, Dict{{longText, longText}}}},
        {"texts as UTF-16", Array{"μ ≈ 😀", "\u30c6\u30ad\u30b9\u30c8"}},
        {"every kind", Dict{{"b", true}, {"i", -5}, {"r", 0.5}, {"d", PlistValue::Data(300)}, {"u", PlistValue::Uid{3}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cost = PropertyListSerialization::readBackCost(c.value);
        // Writer and reader must agree to the last unit: at the computed cost both succeed, and at
        // one less both refuse. If the writer were more generous, it would produce files that
        // can't be opened again.
        EXPECT_TRUE(PropertyListSerialization::dataWithPropertyList(c.value, DecodeBudget(cost - 1)).empty());
        auto data = PropertyListSerialization::dataWithPropertyList(c.value, DecodeBudget(cost));
        ASSERT_FALSE(data.empty());
        DecodeBudget exactly(cost), tooLittle(cost - 1);
        EXPECT_FALSE(PropertyListSerialization::propertyListWithData(data, exactly).isNull());
        EXPECT_TRUE(PropertyListSerialization::propertyListWithData(data, tooLittle).isNull());
    }
}
