/*
 * Tests pull-to-refresh. A simulated pull on a UIScrollView sends valueChanged from a
 * UIRefreshControl it holds, as a subview or as its assigned control, to a PullTarget that counts
 * the calls. The pull only goes through when user interaction and the control are enabled, and
 * when the content is taller than the view or vertical bouncing is on. Separate tests check that
 * the content offset is clamped to the content, and that a UIActivityIndicatorView hides while
 * stopped.
 */
#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITableView.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quil_platform;

namespace {

// Counts how often its "loadData" action runs and keeps the last sender. declareAction registers
// the name that addTarget refers to.
class PullTarget : public ActionTarget {
public:
    PullTarget() {
        declareAction("loadData", [this](const std::shared_ptr<UIView>& sender) {
            ++pulls;
            lastSender = sender;
        });
    }
    int pulls = 0;
    std::shared_ptr<UIView> lastSender;
};

class RefreshControlTest : public ::testing::Test {
protected:
    // Runs before each test: it wires the control to the target for valueChanged and makes the
    // content 2000 tall against a 600-high view.
    void SetUp() override {
        control->addTarget(target, "loadData", UIControlEvents::valueChanged);
        scrollView->setContentSize(CGSize{375, 2000});  // taller than the view: it can be pulled
    }

    std::shared_ptr<UIScrollView> scrollView = std::make_shared<UIScrollView>(CGRect(0, 0, 375, 600));
    std::shared_ptr<UIRefreshControl> control = std::make_shared<UIRefreshControl>();
    std::shared_ptr<PullTarget> target = std::make_shared<PullTarget>();
};

TEST_F(RefreshControlTest, APullOnTheAssignedControlRefreshesAndSendsValueChanged) {
    scrollView->setRefreshControl(control);
    // Assigning the refresh control also makes it a subview of the scroll view.
    EXPECT_EQ(control->superview(), scrollView);
    EXPECT_FALSE(control->isRefreshing());

    scrollView->simulatePullToRefresh();
    EXPECT_EQ(target->pulls, 1);
    EXPECT_EQ(target->lastSender, control);
    EXPECT_TRUE(control->isRefreshing());

    // A pull while already refreshing still sends valueChanged, so the count reaches 2.
    scrollView->simulatePullToRefresh();  // every pull starts a new refresh
    EXPECT_EQ(target->pulls, 2);
    control->endRefreshing();
    EXPECT_FALSE(control->isRefreshing());
}

TEST_F(RefreshControlTest, APlainSubviewControlIsPulledThroughTheScrollViewOrItself) {
    scrollView->addSubview(control);
    // A control that is only a subview is not the assigned refresh control, yet pulls still reach
    // it.
    EXPECT_EQ(scrollView->refreshControl(), nullptr);
    scrollView->simulatePullToRefresh();
    control->simulatePullToRefresh();
    EXPECT_EQ(target->pulls, 2);
}

TEST_F(RefreshControlTest, CodeBeginsAndEndsRefreshingWithoutEvents) {
    scrollView->setRefreshControl(control);
    // Starting and ending a refresh from code changes the state but sends no valueChanged.
    control->beginRefreshing();
    EXPECT_TRUE(control->isRefreshing());
    control->endRefreshing();
    EXPECT_EQ(target->pulls, 0);
}

TEST_F(RefreshControlTest, NoPullWithoutInputOrOnShortContentThatDoesNotBounce) {
    scrollView->addSubview(control);
    // Each blocking condition is undone before the next one is set, so every pull is stopped by
    // exactly one cause.
    scrollView->setUserInteractionEnabled(false);
    scrollView->simulatePullToRefresh();
    scrollView->setUserInteractionEnabled(true);
    control->setEnabled(false);
    scrollView->simulatePullToRefresh();
    control->setEnabled(true);
    // 100 points of content in a 600-high view cannot scroll, so without bouncing there is nothing
    // to pull.
    scrollView->setContentSize(CGSize{375, 100});
    scrollView->simulatePullToRefresh();
    EXPECT_EQ(target->pulls, 0);
    EXPECT_FALSE(control->isRefreshing());

    scrollView->setAlwaysBounceVertical(true);  // what screens set so a short list can be pulled
    scrollView->simulatePullToRefresh();
    EXPECT_EQ(target->pulls, 1);
}

TEST(ScrollViewPullTest, AnEmptyCollectionNeedsVerticalBouncingAndAnEmptyTableDoesNot) {
    auto target = std::make_shared<PullTarget>();
    auto collection = std::make_shared<UICollectionView>(CGRect(0, 0, 375, 600));
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 375, 600));
    // Both views go through the same UIScrollView pointer, so the only difference is the
    // subclass's own rule for empty content.
    for (UIScrollView* view : {static_cast<UIScrollView*>(collection.get()), static_cast<UIScrollView*>(table.get())}) {
        auto control = std::make_shared<UIRefreshControl>();
        control->addTarget(target, "loadData", UIControlEvents::valueChanged);
        view->addSubview(control);
        view->simulatePullToRefresh();
    }
    EXPECT_EQ(target->pulls, 1);  // the table's
    collection->setAlwaysBounceVertical(true);
    collection->simulatePullToRefresh();
    EXPECT_EQ(target->pulls, 2);
}

TEST(ScrollViewTest, TheContentOffsetIsTheBoundsOriginAndSimulatedScrollsStayInTheContent) {
    auto screen = std::make_shared<UIView>(CGRect(0, 0, 375, 812));
    auto scrollView = std::make_shared<UIScrollView>(CGRect(0, 0, 375, 600));
    screen->addSubview(scrollView);
    auto child = std::make_shared<UIView>(CGRect(10, 700, 20, 20));
    scrollView->addSubview(child);
    scrollView->setContentSize(CGSize{375, 1000});
    EXPECT_TRUE(scrollView->simulateScroll(CGPoint{0, 5000}));
    // The offset is clamped to the content height minus the view height: 1000 - 600 = 400. It is
    // also the bounds origin.
    EXPECT_EQ(scrollView->contentOffset(), (CGPoint{0, 400}));
    EXPECT_EQ(scrollView->bounds(), CGRect(0, 400, 375, 600));
    // The child's y of 700 in the content shows at 700 - 400 = 300 in the screen's coordinates.
    EXPECT_EQ(child->convertToAncestor(CGRect(0, 0, 20, 20), screen.get()), CGRect(10, 300, 20, 20));
    EXPECT_TRUE(scrollView->simulateScroll(CGPoint{0, -50}));
    // A negative scroll is clamped to 0.
    EXPECT_EQ(scrollView->contentOffset(), (CGPoint{0, 0}));
    scrollView->setScrollEnabled(false);
    // With scrolling disabled, scrollToBottom returns false and the offset does not change.
    EXPECT_FALSE(scrollView->scrollToBottom());
    EXPECT_EQ(scrollView->contentOffset(), (CGPoint{0, 0}));
}

TEST(ActivityIndicatorTest, HidesWhileStoppedUnlessToldOtherwise) {
    UIActivityIndicatorView spinner(UIActivityIndicatorViewStyle::gray);
    // hidesWhenStopped starts true, so a new spinner that is not animating is hidden.
    EXPECT_TRUE(spinner.isHidden());
    EXPECT_FALSE(spinner.isAnimating());
    spinner.startAnimating();
    EXPECT_TRUE(spinner.isAnimating());
    EXPECT_FALSE(spinner.isHidden());
    spinner.stopAnimating();
    EXPECT_TRUE(spinner.isHidden());
    spinner.setHidesWhenStopped(false);
    // Turning hidesWhenStopped off shows a stopped spinner at once, without waiting for the next
    // start or stop.
    EXPECT_FALSE(spinner.isHidden());
    spinner.startAnimating();
    spinner.stopAnimating();
    EXPECT_FALSE(spinner.isHidden());
    EXPECT_EQ(spinner.style(), UIActivityIndicatorViewStyle::gray);
}

}  // namespace
