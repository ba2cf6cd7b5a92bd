/*
 * Checks how a navigation controller in a window drives its screens: when they load and appear,
 * what the bar shows, who owns a pushed screen, and what happens to a sheet whose screen goes
 * away. The screens write their callbacks to a log owned by the test, which clears it before the
 * step of interest and then compares its content.
 */
#include <gtest/gtest.h>

#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Records the lifecycle callbacks a screen receives.
class RecordingScreen : public UIViewController {
public:
    // Keeps a reference to the log, so the log must be declared before the screens and outlive
    // them.
    explicit RecordingScreen(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void viewDidLoad() override {
        log_.push_back(name_ + " load");
        // The title is set only on loading, so the bar showing it later also proves that the
        // screen's view was loaded.
        navigationItem()->setTitle(name_);
    }
    void viewWillAppear(bool) override { log_.push_back(name_ + " appear"); }
    void viewWillDisappear(bool) override { log_.push_back(name_ + " disappear"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// A screen that shows a sheet of its own and logs what the sheet tells it.
class SheetScreen : public RecordingScreen, public UIActionSheetDelegate {
public:
    using RecordingScreen::RecordingScreen;
    std::weak_ptr<UIActionSheet> showSheet(std::vector<std::string>& log) {
        // Separate from the base class's private log, and set before the sheet exists, so the
        // dismissal callback never meets a null pointer.
        log_ = &log;
        auto sheet = std::make_shared<UIActionSheet>("Select action", this, "Cancel", std::nullopt,
                                                     std::vector<std::string>{"Send Email"});
        sheet->showInView(view().get());
        // Returned as a weak pointer, so the caller can watch the sheet without keeping it alive.
        return sheet;
    }
    void actionSheetDidDismissWithButtonIndex(UIActionSheet*, int index) override {
        log_->push_back("dismissed " + std::to_string(index));
    }

private:
    std::vector<std::string>* log_ = nullptr;
};
}  // namespace

TEST(UINavigationController, ShowsTheTopScreenAndTitlesTheBackButtonFromTheOneBelow) {
    std::vector<std::string> log;
    auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 320, 480));
    auto navigation = std::make_shared<UINavigationController>();
    auto root = std::make_shared<RecordingScreen>(log, "root");
    navigation->setRootViewController(root);
    window->addSubview(navigation->view());
    EXPECT_TRUE(log.empty()) << "nothing appears in a window that does not show";
    window->makeKeyAndVisible();
    EXPECT_EQ(log, (std::vector<std::string>{"root load", "root appear"}));
    // The screen starts 64 below the window's top and gets the remaining height, 480 - 64 = 416.
    EXPECT_EQ(root->view()->frame(), CGRectMake(0, 64, 320, 416));

    auto back = std::make_shared<UIBarButtonItem>();
    back->setTitle("Top");
    // The back item belongs to the screen below, and its title "Top" replaces the name "root"
    // while another screen covers it.
    root->navigationItem()->setBackBarButtonItem(back);
    std::weak_ptr<RecordingScreen> pushed = [&] {
        auto screen = std::make_shared<RecordingScreen>(log, "pushed");
        navigation->pushViewController(screen, true);
        return screen;
    }();
    UINavigationBar& bar = *navigation->navigationBar();
    EXPECT_EQ(bar.topItem()->title(), "pushed");
    EXPECT_EQ(bar.backButtonTitle(), "Top");
    // The covered screen's view leaves the hierarchy but stays loaded, which is why going back
    // logs "root appear" without a second "root load".
    EXPECT_EQ(root->view()->superview(), nullptr);

    log.clear();
    bar.userDidTapBack();
    EXPECT_EQ(log, (std::vector<std::string>{"pushed disappear", "root appear"}));
    EXPECT_TRUE(pushed.expired()) << "the stack owned the pushed screen alone";
    EXPECT_EQ(bar.backItem(), nullptr);
    EXPECT_EQ(navigation->popViewControllerAnimated(true), nullptr) << "the root is never popped";
}

TEST(UINavigationController, ScreenThatLeavesTakesItsSheetAlong) {
    for (const char* way : {"popped", "unloaded under a pushed screen"}) {
        SCOPED_TRACE(way);
        std::vector<std::string> log;
        auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 320, 480));
        auto navigation = std::make_shared<UINavigationController>();
        navigation->setRootViewController(std::make_shared<RecordingScreen>(log, "root"));
        window->addSubview(navigation->view());
        window->makeKeyAndVisible();
        std::weak_ptr<SheetScreen> screen = [&] {
            auto pushed = std::make_shared<SheetScreen>(log, "sheet screen");
            navigation->pushViewController(pushed, true);
            return pushed;
        }();
        std::weak_ptr<UIActionSheet> sheet = screen.lock()->showSheet(log);
        log.clear();

        // Holds the popped screen through the checks below. Otherwise the pop would destroy it,
        // and the sheet would vanish because its delegate died, not because its screen left.
        std::shared_ptr<UIViewController> popped;
        // Compared as a string, since comparing two char pointers would compare addresses.
        if (way == std::string("popped")) {
            popped = navigation->popViewControllerAnimated(true);
        } else {
            navigation->pushViewController(std::make_shared<RecordingScreen>(log, "over"), true);
            // The warning makes the covered screen drop its view while the stack still owns the
            // screen itself.
            UIApplication::sharedApplication().didReceiveMemoryWarning();
            EXPECT_FALSE(screen.lock()->isViewLoaded());
        }
        // The sheet's delegate must still be alive here, so that its destruction cannot explain
        // the missing sheet.
        ASSERT_FALSE(screen.expired());
        EXPECT_TRUE(sheet.expired()) << "the sheet left the screen";
        EXPECT_TRUE(UIActionSheet::visibleSheets().empty());
        // The sheet has just two buttons, "Send Email" at 0 and "Cancel" at 1, so a sum of 0 means
        // that it went without reporting a dismissal to its delegate.
        EXPECT_EQ(std::count(log.begin(), log.end(), "dismissed 0") + std::count(log.begin(), log.end(), "dismissed 1"), 0);
    }
}
