#include <gtest/gtest.h>

#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Records the lifecycle callbacks a screen receives.
class RecordingScreen : public UIViewController {
public:
    explicit RecordingScreen(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void viewDidLoad() override {
        log_.push_back(name_ + " load");
        navigationItem()->setTitle(name_);
    }
    void viewWillAppear(bool) override { log_.push_back(name_ + " appear"); }
    void viewWillDisappear(bool) override { log_.push_back(name_ + " disappear"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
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
    EXPECT_EQ(root->view()->frame(), CGRectMake(0, 64, 320, 416));

    auto back = std::make_shared<UIBarButtonItem>();
    back->setTitle("Top");
    root->navigationItem()->setBackBarButtonItem(back);
    std::weak_ptr<RecordingScreen> pushed = [&] {
        auto screen = std::make_shared<RecordingScreen>(log, "pushed");
        navigation->pushViewController(screen, true);
        return screen;
    }();
    UINavigationBar& bar = *navigation->navigationBar();
    EXPECT_EQ(bar.topItem()->title(), "pushed");
    EXPECT_EQ(bar.backButtonTitle(), "Top");
    EXPECT_EQ(root->view()->superview(), nullptr);

    log.clear();
    bar.userDidTapBack();
    EXPECT_EQ(log, (std::vector<std::string>{"pushed disappear", "root appear"}));
    EXPECT_TRUE(pushed.expired()) << "the stack owned the pushed screen alone";
    EXPECT_EQ(bar.backItem(), nullptr);
    EXPECT_EQ(navigation->popViewControllerAnimated(true), nullptr) << "the root is never popped";
}
