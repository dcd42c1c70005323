#include "RecordingViewController.h"

#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using Log = RecordingViewController::Log;
using namespace std::chrono_literals;

// Counts its layout passes.
class CountingView : public UIView {
public:
    using UIView::UIView;
    void layoutSubviews() override { ++layouts; }
    int layouts = 0;
};

// A controller whose root view counts its layout passes.
class CountingViewController : public UIViewController {
public:
    std::shared_ptr<CountingView> countingView() { return std::static_pointer_cast<CountingView>(view()); }

protected:
    void loadView() override { setView(std::make_shared<CountingView>()); }
};

TEST(WindowTest, LaysOutItsViewsAfterEachBatchOfTheRunLoop) {
    auto window = UIWindow::make();
    auto root = std::make_shared<CountingViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    auto view = root->countingView();
    auto child = std::make_shared<CountingView>();
    view->addSubview(child);
    EXPECT_EQ(view->layouts, 0);  // nothing runs until the loop turns

    RunLoop::main().post([] {});
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return view->layouts == 1 && child->layouts == 1; }, 1s));

    view->setNeedsLayout();
    RunLoop::main().post([] {});
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return view->layouts == 2; }, 1s));
    EXPECT_EQ(child->layouts, 1);  // only what needs it

    child->setNeedsLayout();
    window->layoutIfNeeded();  // on demand
    EXPECT_EQ(child->layouts, 2);
}

TEST(WindowTest, AGoneWindowNoLongerTakesPartInTheLoop) {
    auto window = UIWindow::make();
    auto view = std::make_shared<CountingView>();
    window->addSubview(view);
    window.reset();
    RunLoop::main().post([] {});
    RunLoop::main().runUntil([] { return false; }, 10ms);  // would touch the freed window
    EXPECT_EQ(view->layouts, 0);
}

TEST(WindowTest, ShowsItsRootControllerFillingTheScreen) {
    auto log = std::make_shared<Log>();
    auto window = UIWindow::make();
    EXPECT_EQ(window->frame(), CGRect(0, 0, 375, 812));
    EXPECT_TRUE(window->isWindow());
    auto home = RecordingViewController::make("home", log);
    window->setRootViewController(home);
    EXPECT_FALSE(home->isViewLoaded());  // not before the window is shown

    window->makeKeyAndVisible();
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(UIWindow::keyWindow(), window);
    EXPECT_THAT(window->subviews(), testing::ElementsAre(home->view()));
    EXPECT_EQ(home->view()->frame(), window->bounds());
    EXPECT_EQ(home->view()->window(), window);
    EXPECT_THAT(*log, testing::ElementsAre("home.viewDidLoad", "home.viewWillAppear", "home.viewDidAppear"));

    window->setFrame(CGRect(0, 0, 414, 896));
    window->layoutIfNeeded();
    EXPECT_EQ(home->view()->frame(), CGRect(0, 0, 414, 896));
}

TEST(WindowTest, ANewRootReplacesTheFormerOneWhichIsReleased) {
    auto log = std::make_shared<Log>();
    auto window = UIWindow::make();
    std::weak_ptr<UIViewController> weakFirst;
    {
        auto first = RecordingViewController::make("first", log);
        weakFirst = first;
        window->setRootViewController(first);
    }
    window->makeKeyAndVisible();
    log->clear();

    auto second = RecordingViewController::make("second", log);
    window->setRootViewController(second);
    EXPECT_TRUE(weakFirst.expired());
    EXPECT_THAT(window->subviews(), testing::ElementsAre(second->view()));
    EXPECT_THAT(*log, testing::ElementsAre("first.viewWillDisappear", "second.viewDidLoad", "second.viewWillAppear",
                                           "first.viewDidDisappear", "second.viewDidAppear"));
}

}  // namespace
