/*
 * Tests the test fixture itself, so that screen tests can rely on it. Taps, typing and selections
 * on controls beneath a shown sheet must throw a logic_error that names the control, and work
 * again once the sheet is closed. Opened links must be recorded unchanged, and a URL that cannot
 * be opened must not be recorded.
 */
#include "platform/foundation/NSURL.h"
#include "platform/links/OutgoingLinks.h"
#include "tests/support/AppFixture.h"

namespace {
class Fixture : public AppFixture {
protected:
    // Runs the step and expects it to be refused as a tap on a covered control, naming it.
    template <class Step>
    static void expectCovered(Step step, const std::string& control) {
        // The failure line is reached only when the step did not throw. An exception of another
        // type is not caught here and fails the test by itself.
        try {
            step();
            ADD_FAILURE() << control << " was tapped through the sheet";
        } catch (const std::logic_error& refused) {
            EXPECT_EQ(std::string(refused.what()), control + " is covered by a sheet: a user cannot tap it");
        }
    }
};
}  // namespace

TEST_F(Fixture, RefusesTapsOnControlsUnderAShownSheet) {
    launch();
    tap(button("Favorites & Recents"));
    tap(button("Rec 1"));
    ASSERT_NE(visibleSheet(), nullptr);
    auto& field = outlet<UITextField>("recent1Field");
    expectCovered([&] { tap(button("Rec 2")); }, "the button 'Rec 2'");
    expectCovered([&] { tapBack(); }, "the back button");
    expectCovered([&] { tapRightBarButton(); }, "the right bar button");
    expectCovered([&] { type(field, "1"); }, "'recent1Field'");
    expectCovered([&] { clear(field); }, "'recent1Field'");
    EXPECT_EQ(field.text(), "");

    // Button 5 is Cancel, so the sheet closes without changing a record and the back button can be
    // reached again.
    chooseSheetButton(5);
    EXPECT_EQ(visibleSheet(), nullptr);
    tapBack();
    tap(button("Clear"));
    expectCovered([&] { select(outlet<UISegmentedControl>("mailTypeField"), 0); }, "segment 0 of 'mailTypeField'");
    chooseSheetButton(1);
    // The very selection refused a moment ago now succeeds, which shows that the sheet was the
    // only obstacle.
    select(outlet<UISegmentedControl>("mailTypeField"), 0);
    EXPECT_EQ(outlet<UISegmentedControl>("mailTypeField").selectedSegmentIndex(), 0);
}

TEST_F(Fixture, RecordsLinksAsTheDesktopOpenerHandsThemOn) {
    launch();
    openWebLink("http://example.org/a#b#c");
    openWebLink("mailto:?subject=%E2%89%88&body=a%20b");
    EXPECT_EQ(openedURLs(), (std::vector<std::string>{"http://example.org/a#b#c", "mailto:?subject=%E2%89%88&body=a%20b"}));
    // A URL text by its characters, but with no host a URL can have: the desktop opens nothing.
    EXPECT_FALSE(application().openURL(NSURL::URLWithString("http://[x/").get()));
    EXPECT_EQ(openedURLs().size(), 2u);
}
