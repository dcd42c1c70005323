#include "RecordingViewController.h"

#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace quil_platform;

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

// A view whose layout marks another view (or itself, a bounded number of times) for layout, as a
// table does when its delegate reloads it while rows are being shown.
class MarkingView : public UIView {
public:
    using UIView::UIView;
    void layoutSubviews() override {
        ++layouts;
        if (other) other->setNeedsLayout();
        if (layouts < marksItself) setNeedsLayout();
    }
    std::shared_ptr<UIView> other;
    int marksItself = 0;
    int layouts = 0;
};

TEST(WindowTest, LayoutAskedForDuringThePassIsDoneInTheSameBatch) {
    auto window = UIWindow::make();
    auto parent = std::make_shared<CountingView>();
    auto marking = std::make_shared<MarkingView>();
    window->addSubview(parent);
    parent->addSubview(marking);
    marking->other = parent;  // an ancestor, already laid out in this pass
    marking->marksItself = 3;
    RunLoop::main().post([] {});
    // Nothing else is pending after the batch, so the answer must be there after it.
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return marking->layouts == 3 && !parent->needsLayout(); }, 1s));
    EXPECT_FALSE(marking->needsLayout());

    marking->other = nullptr;
    marking->marksItself = 1000000;  // a view that always asks again must not hold up the loop
    marking->setNeedsLayout();
    RunLoop::main().post([] {});
    RunLoop::main().runOnce();
    EXPECT_LT(marking->layouts, 100);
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
