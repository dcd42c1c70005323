/*
 * Checks that screen modules are released once they leave the navigation stack. Screens are pushed
 * and popped many times, with some replies handled before the pop and others arriving late, and
 * weak references are then checked to have expired. The account screens add a presented code
 * screen with a running timer and typed input, dismissed before or after the pop. A death test
 * checks that archive creation aborts.
 */
#include "HomeTestFixture.h"

#include "quil/home/categories/CategoriesVC.h"
#include "quil/home/home/HomeVC.h"
#include "quil/home/services/ServicesVC.h"
#include "quil/home/sign-in/SignInVC.h"
#include "quil/home/verification-code/VarificationCodeVC.h"

#include "platform/uikit/UIButton.h"
#include "platform/widgets/VKPinCodeView.h"

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UITableView.h"

#include <functional>
#include <memory>
#include <vector>

namespace quil {
namespace {

// Weak references to everything a screen's module is made of.
struct ModuleTrace {
    std::weak_ptr<UIViewController> screen;
    // Held as `weak_ptr<void>` so the presenters of every screen type fit the same trace.
    std::weak_ptr<void> presenter;
    std::weak_ptr<UIView> view;

    // Expired only when none of the three is alive.
    bool expired() const { return screen.expired() && presenter.expired() && view.expired(); }
};

template <typename Screen>
ModuleTrace trace(const std::shared_ptr<Screen>& screen) {
    // If the view was never loaded, `viewIfLoaded` gives null and that reference starts out
    // expired.
    return ModuleTrace{screen, screen->presenter, screen->viewIfLoaded()};
}

class ScreenLifetimeTest : public HomeTestFixture {
protected:
    // Pushes and pops a new `Screen` `rounds` times; half of the rounds let the replies arrive
    // before the pop, the other half pop at once so the replies come late.
    template <typename Screen>
    void pushAndPop(int rounds) {
        // The root stays on the stack, so each pop leaves exactly one controller.
        auto root = std::make_shared<UIViewController>();
        auto navigation = show(root);
        for (int round = 0; round < rounds; ++round) {
            ModuleTrace traced;
            {
                auto screen = std::make_shared<Screen>();
                navigation->pushViewController(screen, true);
                traced = trace(screen);
                // Even rounds handle replies before the pop; odd rounds pop while requests are
                // still in flight.
                if (round % 2 == 0) drain();
                navigation->popViewController(true);
            }
            // The check is made once right after the pop and once after draining, so a late reply
            // or callback holding the module fails the second check.
            ASSERT_TRUE(traced.expired()) << "round " << round;
            drain();
            ASSERT_TRUE(traced.expired()) << "round " << round;
        }
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
    }
};

// 200 rounds give 100 of each pop timing.
TEST_F(ScreenLifetimeTest, TheHomeModuleLivesOnlyWhileOnTheStack) { pushAndPop<HomeVC>(200); }

TEST_F(ScreenLifetimeTest, TheMainCategoriesModuleLivesOnlyWhileOnTheStack) { pushAndPop<ServicesVC>(200); }

TEST_F(ScreenLifetimeTest, TheMedicalCategoriesModuleLivesOnlyWhileOnTheStack) { pushAndPop<CategoriesVC>(200); }

TEST_F(ScreenLifetimeTest, AScreenOpenedFromTheHomeListIsReleasedWithTheStack) {
    auto home = std::make_shared<HomeVC>();
    std::weak_ptr<UIViewController> opened;
    {
        auto navigation = show(home);
        drain();
        // Row 0 of the default list opens the services screen.
        ASSERT_TRUE(home->homeTableView()->simulateSelectRow(IndexPath::forRow(0)));
        opened = navigation->topViewController();
        drain();
        ASSERT_FALSE(opened.expired());
        // Dropping the window releases the navigation stack; the opened screen must then expire
        // with nothing else holding it.
        window.reset();
    }
    EXPECT_TRUE(opened.expired());
}

// The account screens change the appearance proxy; it is put back after each test.
class AccountScreenLifetimeTest : public ScreenLifetimeTest {
protected:
    void SetUp() override {
        ScreenLifetimeTest::SetUp();
        // Saved after the base SetUp and restored before the base TearDown, so the appearance is
        // back before the host is torn down.
        savedAppearance = UIView::appearance();
    }
    void TearDown() override {
        UIView::appearance() = savedAppearance;
        ScreenLifetimeTest::TearDown();
    }

    // Only direct subviews are searched, and the first button in subview order wins; the result is
    // null if there is none.
    static std::shared_ptr<UIButton> firstButton(UIView& view) {
        for (const auto& subview : view.subviews())
            if (auto button = std::dynamic_pointer_cast<UIButton>(subview)) return button;
        return nullptr;
    }

    UIView::Appearance savedAppearance;
};

TEST_F(AccountScreenLifetimeTest, SignInAndItsCodeScreenLiveOnlyWhileShown) {
    auto root = std::make_shared<UIViewController>();
    auto navigation = show(root);
    for (int round = 0; round < 200; ++round) {
        std::weak_ptr<UIViewController> signIn;
        std::weak_ptr<VarificationCodeVC> code;
        std::weak_ptr<UIView> codeView;
        {
            auto screen = std::make_shared<SignInVC>();
            navigation->pushViewController(screen, true);
            signIn = screen;
            // Tapping the sign-in screen's first button must present the code screen.
            firstButton(*screen->view())->simulateTap();
            auto presented = std::dynamic_pointer_cast<VarificationCodeVC>(screen->presentedViewController());
            ASSERT_TRUE(presented) << "round " << round;
            code = presented;
            codeView = presented->view();
            // A running countdown and a typed code must not keep the screen alive.
            presented->timerInterval = std::chrono::milliseconds(1);
            presented->runTimer();
            presented->pinView.lock()->simulateTyping("1234");
            // The navigation controller presents the code screen: it stays until it is dismissed,
            // before or after the sign-in screen is popped.
            if (round % 2 == 0) presented->dismiss(true);
            navigation->popViewController(true);
            if (round % 2 == 1) presented->dismiss(true);
        }
        ASSERT_TRUE(signIn.expired()) << "round " << round;
        ASSERT_TRUE(code.expired()) << "round " << round;
        ASSERT_TRUE(codeView.expired()) << "round " << round;
    }
    RunLoop::main().runFor(std::chrono::milliseconds(5));  // stale timer firings touch nothing
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(AccountScreenLifetimeTest, ThePushedCodeScreenLivesOnlyWhileOnTheStack) {
    auto root = std::make_shared<UIViewController>();
    auto navigation = show(root);
    for (int round = 0; round < 200; ++round) {
        std::weak_ptr<VarificationCodeVC> code;
        {
            // Here the code screen is pushed itself rather than presented, and popped with its
            // timer running.
            auto screen = std::make_shared<VarificationCodeVC>();
            navigation->pushViewController(screen, true);
            code = screen;
            screen->timerInterval = std::chrono::milliseconds(1);
            screen->runTimer();
            navigation->popViewController(true);
        }
        ASSERT_TRUE(code.expired()) << "round " << round;
    }
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST(ScreenDeathTest, CreationFromAnArchiveStops) {
    // The threadsafe style runs each death check in a fresh process, so the aborting calls cannot
    // disturb this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each of the three screens must abort with this exact message when created from an archive;
    // the parentheses are escaped because the message is matched as a regular expression.
    EXPECT_DEATH(HomeVC::fromCoder(), "init\\(coder:\\) has not been implemented");
    EXPECT_DEATH(ServicesVC::fromCoder(), "init\\(coder:\\) has not been implemented");
    EXPECT_DEATH(CategoriesVC::fromCoder(), "init\\(coder:\\) has not been implemented");
}

}  // namespace
}  // namespace quil
