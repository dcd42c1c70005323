/*
 * Tests skeleton placeholders on views. Showing a skeleton marks the view active, optionally
 * animated and in a colour. It covers the subviews without giving them skeletons of their own and
 * keeps the view's user-interaction setting. Hiding uncovers the subviews, reloads a table only
 * when asked, and does nothing on a view without a skeleton.
 */
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quil_platform;

namespace {

// Answers zero rows and counts how often the table asks, so a reload shows up as one more
// question.
class CountingDataSource : public UITableViewDataSource {
public:
    int numberOfRowsInSection(UITableView&, int) override {
        ++rowCountQuestions;
        return 0;
    }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView&, const IndexPath&) override {
        return std::make_shared<UITableViewCell>();
    }
    int rowCountQuestions = 0;
};

TEST(SkeletonView, ShowingAndHidingKeepTheViewsUserInteraction) {
    for (bool interactive : {true, false}) {
        UIView view;
        view.setUserInteractionEnabled(interactive);
        showAnimatedSkeleton(view);
        EXPECT_TRUE(isSkeletonActive(view));
        EXPECT_TRUE(isSkeletonAnimated(view));
        EXPECT_EQ(view.isUserInteractionEnabled(), interactive);
        hideSkeleton(view);
        EXPECT_FALSE(isSkeletonActive(view));
        EXPECT_EQ(view.isUserInteractionEnabled(), interactive);
    }
}

TEST(SkeletonView, DefaultsAreTheTintColourAndACrossDissolve) {
    UILabel label;
    showAnimatedSkeleton(label);
    EXPECT_EQ(skeletonColor(label), SkeletonDefaults::tintColor);
    // The animated form runs a 0.25-second animation.
    EXPECT_DOUBLE_EQ(UIView::lastAnimationDuration(), 0.25);
    showSkeleton(label, UIColor::red());
    EXPECT_EQ(skeletonColor(label), UIColor::red());
    EXPECT_FALSE(isSkeletonAnimated(label));
}

TEST(SkeletonView, SubviewsAreCoveredButHaveNoSkeletonOfTheirOwn) {
    auto cell = std::make_shared<UIView>();
    auto label = std::make_shared<UILabel>();
    cell->addSubview(label);
    showAnimatedSkeleton(*cell);
    EXPECT_TRUE(isCoveredBySkeleton(*label));
    EXPECT_FALSE(isSkeletonActive(*label));
    hideSkeleton(*cell);
    EXPECT_FALSE(isCoveredBySkeleton(*label));
}

TEST(SkeletonView, HidingReloadsATableOnlyWhenAsked) {
    auto dataSource = std::make_shared<CountingDataSource>();
    for (bool reload : {true, false}) {
        UITableView table(CGRect(0, 0, 320, 400));
        table.setDataSource(dataSource);
        // The first question primes the table. After that, the count rises only if hiding reloads
        // the table.
        table.numberOfRows(0);
        showAnimatedSkeleton(table);
        const int asked = dataSource->rowCountQuestions;
        hideSkeleton(table, reload);
        table.numberOfRows(0);
        EXPECT_EQ(dataSource->rowCountQuestions, asked + (reload ? 1 : 0)) << "reloadDataAfter " << reload;
    }
}

TEST(SkeletonView, HidingAViewWithoutSkeletonChangesNothing) {
    UIView view;
    // Records a 0.7-second animation so the test can tell whether hiding starts another one.
    UIView::animate(0.7, nullptr);
    hideSkeleton(view);
    EXPECT_FALSE(isSkeletonActive(view));
    // The duration is still 0.7, so hiding ran no animation.
    EXPECT_DOUBLE_EQ(UIView::lastAnimationDuration(), 0.7);
}

}  // namespace
