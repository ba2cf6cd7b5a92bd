#include "platform/foundation/NSURL.h"
#include "platform/links/OutgoingLinks.h"
#include "tests/support/AppFixture.h"

namespace {
class Fixture : public AppFixture {};
}  // namespace

TEST_F(Fixture, RecordsLinksAsTheDesktopOpenerHandsThemOn) {
    launch();
    openWebLink("http://example.org/a#b#c");
    openWebLink("mailto:?subject=%E2%89%88&body=a%20b");
    EXPECT_EQ(openedURLs(), (std::vector<std::string>{"http://example.org/a#b#c", "mailto:?subject=%E2%89%88&body=a%20b"}));
    // A URL text by its characters, but with no host a URL can have: the desktop opens nothing.
    EXPECT_FALSE(application().openURL(NSURL::URLWithString("http://[x/").get()));
    EXPECT_EQ(openedURLs().size(), 2u);
}
