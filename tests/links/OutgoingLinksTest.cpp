/*
 * Checks how text is escaped for mail links, which links reach the application's URL opener, and
 * when the language counts as Japanese. The fixture installs an opener that records each address
 * instead of opening it, so the link tests compare the full list after their calls. The shared
 * application and the defaults arguments outlive a test, so the opener is removed and the
 * arguments are cleared afterwards.
 */
#include <gtest/gtest.h>

#include "platform/links/OutgoingLinks.h"
#include "platform/uikit/UIApplication.h"
#include "tests/support/PrivateDefaultsFolder.h"

namespace {
class RecordingOpener : public URLOpener {
public:
    bool openURL(const std::string& absoluteURL) override {
        opened.push_back(absoluteURL);
        return true;
    }
    std::vector<std::string> opened;
};

class OutgoingLinks : public ::testing::Test {
protected:
    void SetUp() override { UIApplication::sharedApplication().setURLOpener(opener); }
    void TearDown() override {
        UIApplication::sharedApplication().setURLOpener(nullptr);
        NSUserDefaults::setArguments({});
    }

    PrivateDefaultsFolder folder;
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
};
}  // namespace

// Escaping goes byte by byte, with two uppercase hex digits each: μ is CE BC in UTF-8 and becomes
// %CE%BC, and \xff, which is no valid UTF-8, still becomes %FF.
TEST(EscapeForMailLink, KeepsOnlyUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Az09.-~_!*'()", "Az09.-~_!*'()"},
        {" ", "%20"},
        {"<br>", "%3Cbr%3E"},
        {"/:%", "%2F%3A%25"},
        {";,/?:@&=+$#", "%3B%2C%2F%3F%3A%40%26%3D%2B%24%23"},
        {"\"[]\\^`{|}", "%22%5B%5D%5C%5E%60%7B%7C%7D"},
        {"μ", "%CE%BC"},
        {"≈", "%E2%89%88"},
        {"12 m /h<br>", "12%20m%20%2Fh%3Cbr%3E"},
        {"\xff\x01\n", "%FF%01%0A"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(escapeForMailLink(c.text), c.escaped);
    }
}

// An empty subject or body still leaves its key in the link, and the + of 1.2e+07 must become %2B.
TEST_F(OutgoingLinks, MailLinksHaveBothKeysInOrder) {
    openMailLink("", "", "");
    openMailLink("support@tovrika.example", "About Quorvane", "");
    openMailLink("", "12 m /h", "0.012<br><br>1.2e+07 n");
    EXPECT_EQ(opener->opened, (std::vector<std::string>{
                                  "mailto:?subject=&body=",
                                  "mailto:support@tovrika.example?subject=About%20Quorvane&body=",
                                  "mailto:?subject=12%20m%20%2Fh&body=0.012%3Cbr%3E%3Cbr%3E1.2e%2B07%20n",
                              }));
}

TEST_F(OutgoingLinks, WebLinksOpenAsTheyStandAndInvalidTextOpensNothing) {
    openWebLink("http://en.m.wikipedia.org/wiki/SI_prefix");
    openWebLink("http://www.tovrika.example/ has a space");
    openWebLink("");
    // One recorded address after three calls shows that the text with spaces and the empty text
    // never reached the opener.
    EXPECT_EQ(opener->opened, std::vector<std::string>{"http://en.m.wikipedia.org/wiki/SI_prefix"});
}

// Only the first list entry counts, and it must match in full, case included. A bare ja, without
// the list's parentheses, gives false.
TEST_F(OutgoingLinks, JapaneseOnlyWhenTheFirstLanguageIsExactlyJa) {
    struct Case {
        const char* languages;
        bool japanese;
    } cases[] = {
        {"(ja)", true}, {"(ja, en)", true}, {"(en, ja)", false}, {"(ja-JP)", false},
        {"(ja_JP)", false}, {"(JA)", false}, {"()", false}, {"ja", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages);
        // Changing the language between two calls changes the second answer: nothing is cached.
        NSUserDefaults::setArguments({"-AppleLanguages", c.languages});
        EXPECT_EQ(isJapaneseLanguage(), c.japanese);
    }
}

TEST_F(OutgoingLinks, LanguageTestFollowsTheEnvironmentWithoutArguments) {
    const char* old = std::getenv("LANGUAGE");
    setenv("LANGUAGE", "ja:en", 1);
    // Comes after each change of LANGUAGE, so that the next answer is checked against defaults set
    // up under the new value.
    NSUserDefaults::resetStandardUserDefaults();
    EXPECT_TRUE(isJapaneseLanguage());
    setenv("LANGUAGE", "en:ja", 1);
    NSUserDefaults::resetStandardUserDefaults();
    EXPECT_FALSE(isJapaneseLanguage());
    if (old)
        setenv("LANGUAGE", old, 1);
    else
        unsetenv("LANGUAGE");
}
