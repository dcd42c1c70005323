/*
 * Checks how UINavigationController drives the containment and appearance callbacks of the
 * controllers on its stack. It reads their order from the shared log that every
 * RecordingViewController writes to. Each test makes its screens through the fixture and changes
 * the stack by push, pop, popTo, setViewControllers, a presentation or the swipe gesture. It then
 * compares the log entry by entry and checks the stack and the view hierarchy, using weak_ptrs to
 * see which controllers were released. The death tests at the end cover inputs that stop the
 * process.
 */
#include "RecordingViewController.h"

#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using namespace quil_platform;

namespace {

using Log = RecordingViewController::Log;
using testing::ElementsAre;

// gtest builds a fresh fixture for each test, so every test starts with an empty log that all of
// its screens share. Expectations can therefore check how the callbacks of several controllers
// interleave.
class NavigationTest : public testing::Test {
protected:
    // Makes a recording controller whose entries are prefixed with `name` and written to this
    // fixture's log.
    std::shared_ptr<RecordingViewController> screen(const std::string& name) {
        return RecordingViewController::make(name, log);
    }
    // A navigation controller on screen (its view loaded) with `root`, the log cleared.
    std::shared_ptr<UINavigationController> shownNavigation(const std::shared_ptr<UIViewController>& root) {
        auto navigation = UINavigationController::make(root);
        navigation->loadViewIfNeeded();
        // make already logged the root's willMove/didMove, and loading logged its viewDidLoad,
        // viewWillAppear and viewDidAppear. Clearing the log leaves only what the test's own calls
        // produce.
        log->clear();
        return navigation;
    }

    // Held by shared_ptr so that every controller keeps it alive, and it can still be read after
    // those controllers are released.
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(NavigationTest, LoadingItsViewShowsTheRootFillingTheNavigationView) {
    auto home = screen("home");
    auto navigation = UINavigationController::make(home);
    // make attaches the root as a child at once, which is why willMove/didMove are logged, but it
    // does not load the root's view.
    EXPECT_FALSE(home->isViewLoaded());
    EXPECT_THAT(*log, ElementsAre("home.willMove(parent)", "home.didMove(parent)"));
    log->clear();

    // The first access to view() loads it, and this in turn loads the root's view and makes the
    // root appear.
    const auto& view = navigation->view();
    EXPECT_THAT(*log, ElementsAre("home.viewDidLoad", "home.viewWillAppear", "home.viewDidAppear"));
    ASSERT_THAT(view->subviews(), ElementsAre(home->view()));
    EXPECT_EQ(home->view()->frame(), view->bounds());
    EXPECT_EQ(home->navigationController(), navigation);
    EXPECT_EQ(navigation->topViewController(), home);

    // After a resize and layoutIfNeeded, the root's frame follows the new bounds: 320 x 568, not
    // the size it had before.
    view->setFrame(CGRect(0, 0, 320, 568));
    view->layoutIfNeeded();
    EXPECT_EQ(home->view()->frame(), CGRect(0, 0, 320, 568));
}

TEST_F(NavigationTest, PushShowsTheNewTopWithThePlatformsCallbackOrder) {
    auto home = screen("home");
    auto navigation = shownNavigation(home);
    auto services = screen("services");

    // The whole transition is already in the log when push returns, even though animated is true.
    // willMove(parent) comes first, then the new view loads, the appearance calls of the two
    // controllers interleave, and didMove(parent) comes last.
    navigation->pushViewController(services, true);
    EXPECT_THAT(*log, ElementsAre("services.willMove(parent)", "services.viewDidLoad", "home.viewWillDisappear",
                                  "services.viewWillAppear", "home.viewDidDisappear", "services.viewDidAppear",
                                  "services.didMove(parent)"));
    EXPECT_THAT(navigation->viewControllers(), ElementsAre(home, services));
    EXPECT_EQ(navigation->topViewController(), services);
    EXPECT_EQ(navigation->visibleViewController(), services);
    EXPECT_EQ(services->navigationController(), navigation);
    EXPECT_THAT(navigation->view()->subviews(), ElementsAre(services->view()));
    // Only the top's view stays in the hierarchy; the covered root's view is removed from the
    // navigation view.
    EXPECT_EQ(home->view()->superview(), nullptr);
}

TEST_F(NavigationTest, PopReturnsTheTopWhichIsReleasedAtOnceUnlessKept) {
    auto home = screen("home");
    auto navigation = shownNavigation(home);
    std::weak_ptr<UIViewController> weakServices;
    {
        // Made in an inner scope so that, once it is pushed, the stack is its only owner and
        // weakServices can watch its lifetime.
        auto services = screen("services");
        weakServices = services;
        navigation->pushViewController(services, false);
    }
    log->clear();

    // The popped controller is returned; this is now its only owner. willMove(nil) opens the log
    // and didMove(nil) closes it.
    auto popped = navigation->popViewController(true);
    EXPECT_EQ(popped, weakServices.lock());
    EXPECT_THAT(*log, ElementsAre("services.willMove(nil)", "services.viewWillDisappear", "home.viewWillAppear",
                                  "services.viewDidDisappear", "home.viewDidAppear", "services.didMove(nil)"));
    EXPECT_EQ(popped->parent(), nullptr);
    EXPECT_EQ(popped->navigationController(), nullptr);
    EXPECT_THAT(navigation->view()->subviews(), ElementsAre(home->view()));
    popped.reset();
    // Releasing the returned pointer frees the controller, so the navigation controller keeps no
    // reference to what it popped.
    EXPECT_TRUE(weakServices.expired());

    navigation->pushViewController(screen("again"), false);
    // When the result is dropped, the popped controller is released at once.
    navigation->popViewController(false);  // result dropped
    EXPECT_THAT(navigation->viewControllers(), ElementsAre(home));
    EXPECT_EQ(navigation->popViewController(false), nullptr);  // the root stays
    EXPECT_THAT(navigation->viewControllers(), ElementsAre(home));
}

TEST_F(NavigationTest, BeforeItsViewLoadsTheStackOnlyChanges) {
    auto home = screen("home");
    auto navigation = UINavigationController::make(home);
    auto services = screen("services");
    // Before the navigation view loads, a push only changes the stack: neither controller's view
    // is loaded.
    navigation->pushViewController(services, true);
    EXPECT_FALSE(services->isViewLoaded());
    EXPECT_FALSE(home->isViewLoaded());
    log->clear();

    navigation->loadViewIfNeeded();
    // Loading the view loads and shows only the top. home, which is covered, never loads its view.
    EXPECT_THAT(*log, ElementsAre("services.viewDidLoad", "services.viewWillAppear", "services.viewDidAppear"));
    EXPECT_FALSE(home->isViewLoaded());
}

TEST_F(NavigationTest, PopToAControllerTellsOnlyTheVisibleOnesAndReleasesThePopped) {
    auto home = screen("home");
    auto navigation = shownNavigation(home);
    auto middle = screen("middle");
    std::weak_ptr<UIViewController> weakTop;
    navigation->pushViewController(middle, false);
    {
        auto top = screen("top");
        weakTop = top;
        navigation->pushViewController(top, false);
    }
    log->clear();

    // A controller that is not on the stack, or the one already on top, pops nothing and returns
    // an empty vector.
    EXPECT_TRUE(navigation->popToViewController(screen("stranger"), false).empty());
    EXPECT_TRUE(navigation->popToViewController(weakTop.lock(), false).empty());
    log->clear();

    // Popped controllers come back in stack order, bottom first: middle, then top. Every
    // willMove(nil) comes before the appearance calls and every didMove(nil) after them. middle
    // was never visible, so it gets no appearance callbacks.
    auto popped = navigation->popToRootViewController(true);
    EXPECT_THAT(popped, ElementsAre(middle, weakTop.lock()));
    EXPECT_THAT(*log, ElementsAre("middle.willMove(nil)", "top.willMove(nil)", "top.viewWillDisappear",
                                  "home.viewWillAppear", "top.viewDidDisappear", "home.viewDidAppear",
                                  "middle.didMove(nil)", "top.didMove(nil)"));
    EXPECT_THAT(navigation->viewControllers(), ElementsAre(home));
    // Clearing the returned vector drops the last owner of top.
    popped.clear();
    EXPECT_TRUE(weakTop.expired());
}

TEST_F(NavigationTest, SetViewControllersReplacesTheStack) {
    auto home = screen("home");
    auto navigation = shownNavigation(home);
    std::weak_ptr<UIViewController> weakHome = home;
    // After this, the stack is home's only owner, so replacing the stack must free it.
    home.reset();
    auto first = screen("first");
    auto second = screen("second");

    // The order is: removed controllers get willMove(nil), and added ones get willMove(parent) in
    // list order. Next, only the new top loads and goes through the appearance exchange with the
    // old top. Finally the didMove calls follow in the same grouping.
    navigation->setViewControllers({first, second}, false);
    EXPECT_THAT(navigation->viewControllers(), ElementsAre(first, second));
    EXPECT_TRUE(weakHome.expired());
    EXPECT_THAT(*log, ElementsAre("home.willMove(nil)", "first.willMove(parent)", "second.willMove(parent)",
                                  "second.viewDidLoad", "home.viewWillDisappear", "second.viewWillAppear",
                                  "home.viewDidDisappear", "second.viewDidAppear", "home.didMove(nil)",
                                  "first.didMove(parent)", "second.didMove(parent)"));
    EXPECT_EQ(first->parent(), navigation);
    // A controller added below the top is a child at once, but its view stays unloaded until it
    // becomes visible.
    EXPECT_FALSE(first->isViewLoaded());

    log->clear();
    navigation->setViewControllers({second}, false);  // the top stays: no appearance callbacks
    // second stays on the stack, so it gets no willMove/didMove; only the removed first does.
    EXPECT_THAT(*log, ElementsAre("first.willMove(nil)", "first.didMove(nil)"));
}

TEST_F(NavigationTest, TheBarCanBeHiddenAndShown) {
    auto navigation = UINavigationController::make(screen("home"));
    // The bar starts visible, and both the animated and the immediate setter update the flag right
    // away.
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    navigation->setNavigationBarHidden(true, true);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    navigation->setNavigationBarHidden(false, false);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

TEST_F(NavigationTest, InAWindowTheTopAppearsOnceAndFollowsTheNavigationController) {
    auto home = screen("home");
    auto navigation = UINavigationController::make(home);
    auto window = UIWindow::make();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    // The window's setRootViewController and makeKeyAndVisible together make the root appear
    // exactly once, after its containment calls.
    EXPECT_THAT(*log, ElementsAre("home.willMove(parent)", "home.didMove(parent)", "home.viewDidLoad",
                                  "home.viewWillAppear", "home.viewDidAppear"));
    log->clear();

    // Covered by a full-screen presentation, the stack changes without appearing.
    auto cover = std::make_shared<UIViewController>();
    // A plain UIViewController records nothing, so the log holds only the stack's callbacks.
    cover->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    // A full-screen presentation makes the current top, home, disappear.
    navigation->present(cover, false);
    auto services = screen("services");
    navigation->pushViewController(services, false);
    // Dismissing shows whatever is on top now. So services, pushed while covered, is the one that
    // appears, and home is not shown again.
    navigation->dismiss(false);
    EXPECT_THAT(*log, ElementsAre("home.viewWillDisappear", "home.viewDidDisappear", "services.willMove(parent)",
                                  "services.viewDidLoad", "services.didMove(parent)", "services.viewWillAppear",
                                  "services.viewDidAppear"));
}

// home and services are owned only by the stack, and the navigation controller only by the inner
// scope.
TEST_F(NavigationTest, ReleasingTheNavigationControllerReleasesItsStack) {
    std::weak_ptr<UIViewController> weakHome;
    std::weak_ptr<UINavigationController> weakNavigation;
    {
        auto home = screen("home");
        weakHome = home;
        auto navigation = UINavigationController::make(home);
        weakNavigation = navigation;
        navigation->pushViewController(screen("services"), false);
        navigation->loadViewIfNeeded();
    }
    EXPECT_TRUE(weakHome.expired());
    // Both expire, so the children's navigationController() link does not keep the navigation
    // controller alive.
    EXPECT_TRUE(weakNavigation.expired());
}

TEST_F(NavigationTest, TheSwipeBackPopsOnlyWhileItsGestureIsEnabled) {
    auto home = screen("home");
    auto navigation = shownNavigation(home);
    // simulateInteractivePop returns the popped controller, or nullptr when nothing is popped; the
    // root is never popped.
    EXPECT_EQ(navigation->simulateInteractivePop(), nullptr) << "the root stays";
    auto services = screen("services");
    navigation->pushViewController(services, false);

    navigation->interactivePopGestureRecognizer()->setEnabled(false);
    // While the recognizer is disabled, the swipe pops nothing and leaves the stack as it was.
    EXPECT_EQ(navigation->simulateInteractivePop(), nullptr);
    EXPECT_THAT(navigation->viewControllers(), ElementsAre(home, services));

    navigation->interactivePopGestureRecognizer()->setEnabled(true);
    EXPECT_EQ(navigation->simulateInteractivePop(), services);
    EXPECT_THAT(navigation->viewControllers(), ElementsAre(home));
}

using NavigationDeathTest = NavigationTest;

// The alias gives these tests the DeathTest suffix, which gtest uses to run them first.
// EXPECT_DEATH runs each call in a child process and matches the message it dies with.
TEST_F(NavigationDeathTest, PushingAControllerTwiceOrANavigationControllerStops) {
    auto home = screen("home");
    auto navigation = UINavigationController::make(home);
    // home is already the root, so pushing it again stops the process.
    EXPECT_DEATH(navigation->pushViewController(home, false), testing::HasSubstr("already on the stack"));
    EXPECT_DEATH(navigation->pushViewController(std::make_shared<UINavigationController>(), false),
                 testing::HasSubstr("pushing a navigation controller is not supported"));
    // A list that names one controller twice stops the process as well.
    EXPECT_DEATH(navigation->setViewControllers({home, home}, false), testing::HasSubstr("listed twice"));
}

}  // namespace
