/*
 * Checks action sheets, segmented controls and text fields directly, without launching the
 * application. Two helpers record what the controls send back: a target reached through its action
 * table, and a sheet delegate that logs calls as strings. The visible sheets and the first
 * responder are state the whole process shares, so the tests that change them end with no sheet
 * shown and no responder set.
 */
#include <gtest/gtest.h>

#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITextField.h"

namespace {
class ValueChangedCounter : public NSObject {
public:
    int count = 0;
    // Starts at -2 because -1 is a real answer, meaning no selection, so a value still at -2 shows
    // that the action never ran.
    int seenIndex = -2;
    void changed(NSObject* sender) {
        ++count;
        // The cast is unchecked, so this target may be attached to segmented controls only. The
        // index is read during the action, because a momentary control has dropped it by the time
        // the tap returns.
        seenIndex = static_cast<UISegmentedControl*>(sender)->selectedSegmentIndex();
    }
    const ActionTable& actions() const override {
        // One table serves every instance. The name must stay the same as the one the test passes
        // to addTarget.
        static const ActionTable table(nullptr, {ActionTable::action("changed:", &ValueChangedCounter::changed)});
        return table;
    }
};

class DismissalRecorder : public UIActionSheetDelegate {
public:
    std::vector<std::string> calls;
    void actionSheetClickedButtonAtIndex(UIActionSheet*, int index) override {
        calls.push_back("clicked " + std::to_string(index));
    }
    void actionSheetDidDismissWithButtonIndex(UIActionSheet* sheet, int index) override {
        // The suffix appears only if the sheet still shows during the callback, so a plain
        // "dismissed 0" also proves that it had already left the screen.
        calls.push_back("dismissed " + std::to_string(index) + (sheet->isVisible() ? " visible" : ""));
    }
};
}  // namespace

TEST(UIActionSheet, NumbersDestructiveFirstThenOthersThenCancel) {
    struct Case {
        const char* name;
        std::optional<std::string> cancel, destructive;
        std::vector<std::string> others;
        std::vector<std::string> buttons;
        // An index of -1 means the sheet has no button of that kind. In the first row the
        // destructive button takes 0, the two others 1 and 2, and cancel 3; without a destructive
        // button the others start at 0.
        int cancelIndex, destructiveIndex;
    } cases[] = {
        {"all three kinds", "Cancel", "Reset (Delete All)", {"Delete Favorites", "Delete Recents"},
         {"Reset (Delete All)", "Delete Favorites", "Delete Recents", "Cancel"}, 3, 0},
        {"others and cancel", "Cancel", std::nullopt, {"Send Email"}, {"Send Email", "Cancel"}, 1, -1},
        {"destructive alone", std::nullopt, "OK", {}, {"OK"}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIActionSheet sheet(std::nullopt, nullptr, c.cancel, c.destructive, c.others);
        // Has to stop the test on a mismatch, as the loop below indexes the expected titles by the
        // sheet's own count.
        ASSERT_EQ(sheet.numberOfButtons(), static_cast<int>(c.buttons.size()));
        for (int i = 0; i < sheet.numberOfButtons(); ++i) EXPECT_EQ(sheet.buttonTitleAtIndex(i), c.buttons[i]);
        EXPECT_EQ(sheet.cancelButtonIndex(), c.cancelIndex);
        EXPECT_EQ(sheet.destructiveButtonIndex(), c.destructiveIndex);
    }
}

TEST(UIActionSheet, ShownSheetOutlivesItsMakerUntilDismissed) {
    DismissalRecorder delegate;
    std::weak_ptr<UIActionSheet> watch;
    {
        // The block drops the test's only owning pointer, so from its end on the sheet lives only
        // because it is shown.
        auto sheet = std::make_shared<UIActionSheet>("Select action", &delegate, "Cancel", std::nullopt,
                                                     std::vector<std::string>{"Send Email"});
        sheet->setTag(98);
        sheet->showInView(nullptr);
        watch = sheet;
    }
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(UIActionSheet::visibleSheets().size(), 1u);
    // The temporary from lock() owns the sheet until the statement ends, so it cannot be destroyed
    // in the middle of its own dismissal.
    watch.lock()->dismissWithClickedButtonIndex(0, true);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"clicked 0", "dismissed 0"}));
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(UIActionSheet::visibleSheets().empty());
}

TEST(UIActionSheet, DelegateThatGoesIsNeverCalledAgain) {
    auto delegate = std::make_unique<DismissalRecorder>();
    auto makeSheet = [&] {
        return std::make_shared<UIActionSheet>(std::nullopt, delegate.get(), "Cancel", std::nullopt,
                                               std::vector<std::string>{"Send Email"});
    };
    // The lambda's owning pointer ends with this statement; only being shown keeps this sheet
    // alive, while the next one is never shown yet and is held by the test.
    std::weak_ptr<UIActionSheet> shown = [&] {
        auto sheet = makeSheet();
        sheet->showInView(nullptr);
        return sheet;
    }();
    auto kept = makeSheet();

    delegate.reset();
    EXPECT_TRUE(shown.expired()) << "the shown sheet left the screen with its delegate";
    EXPECT_TRUE(UIActionSheet::visibleSheets().empty());
    EXPECT_EQ(kept->delegate(), nullptr);
    // Shown later and touched, the sheet only closes (a dangling delegate would be called here).
    kept->showInView(nullptr);
    kept->dismissWithClickedButtonIndex(0, true);
    EXPECT_FALSE(kept->isVisible());
}

TEST(UISegmentedControl, OnlyAUsersTapSendsItsAction) {
    // Declared before the control so that it is destroyed after it, since the control is given its
    // bare address.
    ValueChangedCounter counter;
    auto control = std::make_shared<UISegmentedControl>();
    control->setSegmentTitles({"n", "μ", "m", "–"});
    control->addTarget(&counter, "changed:", UIControlEventValueChanged);
    EXPECT_EQ(control->selectedSegmentIndex(), -1);

    // Selecting from code moves the selection but leaves the count at 0.
    control->setSelectedSegmentIndex(2);
    EXPECT_EQ(control->selectedSegmentIndex(), 2);
    EXPECT_EQ(counter.count, 0);

    control->userDidTapSegment(1);
    EXPECT_EQ(control->selectedSegmentIndex(), 1);
    EXPECT_EQ(counter.count, 1);
    control->userDidTapSegment(1);
    EXPECT_EQ(counter.count, 1) << "tapping the selected segment changes nothing";

    control->setMomentary(true);
    // The selection goes from 1 to 3 for the length of the action, then to -1, and the count rises
    // from 1 to 2.
    control->userDidTapSegment(3);
    EXPECT_EQ(counter.seenIndex, 3) << "the action sees the tapped segment";
    EXPECT_EQ(control->selectedSegmentIndex(), -1) << "a momentary control keeps no selection";
    EXPECT_EQ(counter.count, 2);
    // The four segments have indices 0 to 3, so 9 names none of them.
    control->setSelectedSegmentIndex(9);
    EXPECT_EQ(control->selectedSegmentIndex(), -1);
}

TEST(UITextField, ResigningGivesUpTheKeyboardOnlyWhenItHasIt) {
    auto first = std::make_shared<UITextField>();
    auto second = std::make_shared<UITextField>();
    EXPECT_TRUE(first->becomeFirstResponder());
    // Resigning succeeds even for a field without the keyboard, and must not take it from the
    // field that has it.
    EXPECT_TRUE(second->resignFirstResponder());
    EXPECT_TRUE(first->isFirstResponder());
    EXPECT_TRUE(second->becomeFirstResponder());
    EXPECT_FALSE(first->isFirstResponder());
    second->resignFirstResponder();
    EXPECT_EQ(UIResponder::currentFirstResponder(), nullptr);
}
