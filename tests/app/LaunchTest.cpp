/*
 * Tests that the application starts on the right delegate and root screen for phone and tablet,
 * and that its window and views survive the events of its life. Each test launches through the
 * fixture and then inspects the live window, navigation controller and outlets; loops over both
 * idioms quit before the next launch. expectRootShown holds the common picture of a finished
 * start. The last test covers the one case here where a view does go away: a memory warning while
 * another screen lies on top.
 */
#include <filesystem>

#include "app/AppDelegate_iPad.h"
#include "app/AppDelegate_iPhone.h"
#include "converter/RootViewController.h"
#include "converter/RootViewController_iPad.h"
#include "platform/uikit/UIWindow.h"
#include "tests/support/AppFixture.h"

namespace {
class Launch : public AppFixture {};

// What the window shows: the navigation controller's view, with the root screen's view in it.
void expectRootShown(UIApplication& application, UINavigationController& navigation, float width, float height) {
    UIWindow* window = application.keyWindow();
    // A failed ASSERT leaves this helper, not the calling test; it guards the dereferences that
    // follow.
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->frame(), CGRectMake(0, 0, width, height));
    ASSERT_EQ(window->subviews().size(), 1u);
    EXPECT_EQ(window->subviews().front(), navigation.view());
    ASSERT_EQ(navigation.viewControllers().size(), 1u);
    UIViewController* root = navigation.topViewController();
    ASSERT_TRUE(root->isViewLoaded());
    EXPECT_EQ(root->view()->window(), window);
    // The root view begins 64 below the top and takes the rest: 480 - 64 = 416 high on the phone,
    // 1024 - 64 = 960 on the tablet.
    EXPECT_EQ(root->view()->frame(), CGRectMake(0, 64, width, height - 64));
}
}  // namespace

TEST_F(Launch, PhoneStartsOnItsRootScreen) {
    launch(UIUserInterfaceIdiom::Phone);
    // The cast gives null if the idiom led to a delegate of another class.
    EXPECT_NE(dynamic_cast<AppDelegate_iPhone*>(application().delegate()), nullptr);
    EXPECT_NE(dynamic_cast<RootViewController*>(navigation().topViewController()), nullptr);
    expectRootShown(application(), navigation(), 320, 480);
}

TEST_F(Launch, TabletStartsOnItsRootScreen) {
    launch(UIUserInterfaceIdiom::Pad);
    EXPECT_NE(dynamic_cast<AppDelegate_iPad*>(application().delegate()), nullptr);
    EXPECT_NE(dynamic_cast<RootViewController_iPad*>(navigation().topViewController()), nullptr);
    expectRootShown(application(), navigation(), 768, 1024);
}

TEST_F(Launch, WindowIsTitledWithTheProductsName) {
    for (auto idiom : {UIUserInterfaceIdiom::Phone, UIUserInterfaceIdiom::Pad}) {
        launch(idiom);
        EXPECT_EQ(windowTitle(), "Quorvane convert");
        quit();
    }
}

TEST_F(Launch, LaunchOptionsAreIgnored) {
    PlistValue::Dictionary options{{"UIApplicationLaunchOptionsURLKey", PlistValue("http://example.org/")}};
    for (auto idiom : {UIUserInterfaceIdiom::Phone, UIUserInterfaceIdiom::Pad}) {
        launch(idiom);
        // The launch is already over when this call is made, so the check after it also shows that
        // no second view or controller was added.
        EXPECT_TRUE(application().delegate()->applicationDidFinishLaunchingWithOptions(&application(), options));
        expectRootShown(application(), navigation(), idiom == UIUserInterfaceIdiom::Phone ? 320 : 768,
                        idiom == UIUserInterfaceIdiom::Phone ? 480 : 1024);
        quit();
    }
}

TEST_F(Launch, LifecycleEventsChangeNothing) {
    for (auto idiom : {UIUserInterfaceIdiom::Phone, UIUserInterfaceIdiom::Pad}) {
        launch(idiom);
        auto& value = outlet<UITextField>("telNumberField");
        type(value, "42");
        // A new iterator equals the end iterator when the folder has no entries, so this records
        // whether the folder is empty. The same test after the events tells whether a first file
        // appeared.
        auto before = std::filesystem::directory_iterator(defaultsFolder()) == std::filesystem::directory_iterator();

        application().willResignActive();
        application().didEnterBackground();
        application().willEnterForeground();
        application().didBecomeActive();
        application().didReceiveMemoryWarning();
        processEvents();

        EXPECT_EQ(value.text(), "42");
        EXPECT_TRUE(navigation().topViewController()->isViewLoaded());
        // The same address means that the field was kept, not replaced by a newly loaded one with
        // the same text.
        EXPECT_EQ(&outlet<UITextField>("telNumberField"), &value);
        auto after = std::filesystem::directory_iterator(defaultsFolder()) == std::filesystem::directory_iterator();
        EXPECT_EQ(before, after) << "a lifecycle callback wrote the defaults";
        quit();
    }
}

TEST_F(Launch, MemoryWarningUnloadsACoveredScreenWhichLoadsAgainOnReturn) {
    launch(UIUserInterfaceIdiom::Phone);
    UIViewController* root = navigation().topViewController();
    auto covering = std::make_shared<UIViewController>();
    navigation().pushViewController(covering, true);
    // The push is animated; the events run first so that the root screen is covered when the
    // warning arrives.
    processEvents();

    application().didReceiveMemoryWarning();
    EXPECT_FALSE(root->isViewLoaded());
    EXPECT_TRUE(covering->isViewLoaded()) << "the screen in view keeps its view";

    tapBack();
    // The root controller itself stayed on the navigation stack; only its view was dropped, which
    // is why the plain pointer still serves.
    EXPECT_EQ(navigation().topViewController(), root);
    ASSERT_TRUE(root->isViewLoaded());
    EXPECT_EQ(root->view()->window(), application().keyWindow());
    // The field is looked up again because the reload connects the outlet to a new view.
    EXPECT_EQ(outlet<UITextField>("telNumberField").window(), application().keyWindow());
}
