#include <string>

#include "tests/support/AppFixture.h"
#include "tests/support/DefaultsWriterProcess.h"

namespace {
// This process is one copy, driven through its screens; the helper process is another copy of
// the store on the same folder, converting as the main screen does.
class RunningCopies : public AppFixture {
protected:
    void convertOnTheMainScreen(const std::string& value) {
        clear(outlet<UITextField>("telNumberField"));
        type(outlet<UITextField>("telNumberField"), value);
        tap(button("="));
    }
    std::string shownText(const std::string& field) { return outlet<UITextField>(field).text(); }
};
}  // namespace

TEST_F(RunningCopies, EachSeesTheOthersSavesAtItsNextLoad) {
    launch();
    DefaultsWriterProcess other({"session"});
    EXPECT_EQ(other.readShown(), "form value= note=\nfavorites ,,, recents ,,,,");

    convertOnTheMainScreen("55");
    other.send("show");
    EXPECT_EQ(other.readShown(), "form value=55 note=\nfavorites ,,, recents 55,,,,");

    other.send("convert 66");
    ASSERT_EQ(other.readLine(), "converted");
    tap(button("Favorites & Recents"));
    EXPECT_EQ(shownText("recent1Field"), "66");
    EXPECT_EQ(shownText("recent2Field"), "55");

    // The copy writes the record as the screen shows it, which now holds the other copy's 66.
    tap(button("Rec 1"));
    chooseSheetButton(0);
    chooseSheetButton(0);
    other.send("show");
    EXPECT_EQ(other.readShown(), "form value=66 note=\nfavorites 66,,, recents 66,55,,,");

    tapBack();
    EXPECT_EQ(shownText("telNumberField"), "66") << "the main screen shows the other copy's form";
    EXPECT_TRUE(other.finish().finishedInTime);
}
