/*
 * Runs URLWithString over good and bad texts and expects null for the bad ones, such as a space, a
 * percent sign without two hex digits, a raw non-ASCII host or a missing scheme.
 */
#include <gtest/gtest.h>

#include "platform/foundation/NSURL.h"

TEST(NSURL, AcceptsOnlyValidURLText) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"http://en.m.wikipedia.org/wiki/Sievert#section_3", true},
        {"mailto:?subject=12m%20%2Fh&body=", true},
        {"http://www.weblio.jp/content/%E6%B5%AE", true},
        {"http://example.org/a b", false},
        {"http://example.org/%zz", false},
        {"http://example.org/%4", false},
        {"http://例え.jp/", false},
        {"no scheme here", false},
        {":empty-scheme", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto url = NSURL::URLWithString(c.text);
        EXPECT_EQ(url != nullptr, c.valid);
        if (url) {
            // The text comes back byte for byte, so %2F stays escaped.
            EXPECT_EQ(url->absoluteString(), c.text);
        }
    }
}
