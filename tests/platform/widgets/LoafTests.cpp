/*
 * Tests toasts shown for a sender view controller. A toast becomes a label view added to the
 * sender's window, or to the sender's own view when there is no window. It stays in a class-wide
 * list of shown toasts until it is dismissed. Only one toast shows at a time, and the completion
 * passed to show reports whether a tap ended it.
 */
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "platform/widgets/Loaf.h"
#include "platform/widgets/LoafView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace quil_platform;

namespace {

class LoafTest : public testing::Test {
protected:
    // The shown-toast list is reached through static calls, so each test clears it to keep its
    // toasts out of the next test.
    void TearDown() override { Loaf::dismissAll(); }

    static Loaf errorToast(const std::string& message, const std::shared_ptr<UIViewController>& sender) {
        return Loaf(message, Loaf::State::error, Loaf::Location::bottom, Loaf::Direction::vertical,
                    Loaf::Direction::vertical, sender);
    }
};

TEST_F(LoafTest, AToastIsALabelAtTheBottomOfTheSendersWindowUntilDismissed) {
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 400, 800));
    auto screen = std::make_shared<UIViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    std::vector<bool> dismissals;

    auto toast = errorToast("Enter a budget", screen).show(Loaf::Duration::average,
                                                         [&](bool byTap) { dismissals.push_back(byTap); });
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->superview(), window);
    EXPECT_EQ(toast->text(), "Enter a budget");
    EXPECT_EQ(toast->state(), Loaf::State::error);
    EXPECT_EQ(toast->duration(), Loaf::Duration::average);
    // In an 800-point window the toast sits within the last 100 points.
    EXPECT_GT(toast->frame().minY(), 700);
    EXPECT_LE(toast->frame().maxY(), 800);
    EXPECT_EQ(Loaf::shownToasts(), std::vector<std::shared_ptr<LoafView>>{toast});

    toast->simulateTap();
    EXPECT_FALSE(toast->superview());
    EXPECT_TRUE(Loaf::shownToasts().empty());
    // Dismissing a toast that is already dismissed does not call the completion again.
    toast->dismiss();
    EXPECT_EQ(dismissals, std::vector<bool>{true});
}

TEST_F(LoafTest, ANewToastReplacesTheShownOne) {
    auto screen = std::make_shared<UIViewController>();
    screen->view()->setFrame(CGRect(0, 0, 320, 480));
    std::vector<bool> dismissals;
    auto first = errorToast("first", screen).show(Loaf::Duration::short_, [&](bool byTap) { dismissals.push_back(byTap); });
    auto second = errorToast("second", screen).show();

    // The replaced toast's completion receives false, since it ended without a tap.
    EXPECT_EQ(dismissals, std::vector<bool>{false});
    EXPECT_FALSE(first->superview());
    EXPECT_EQ(second->superview(), screen->view());  // no window: in the sender's own view
    EXPECT_EQ(Loaf::shownToasts(), std::vector<std::shared_ptr<LoafView>>{second});

    Loaf::dismissAll();
    EXPECT_FALSE(second->superview());
    EXPECT_TRUE(Loaf::shownToasts().empty());
}

TEST_F(LoafTest, ASenderWithoutAViewShowsNothing) {
    auto screen = std::make_shared<UIViewController>();
    EXPECT_FALSE(errorToast("x", screen).show());
    // Showing a toast must not load the sender's view just to find a place for it.
    EXPECT_FALSE(screen->isViewLoaded());
    EXPECT_FALSE(errorToast("x", nullptr).show());
    EXPECT_TRUE(Loaf::shownToasts().empty());
}

}  // namespace
