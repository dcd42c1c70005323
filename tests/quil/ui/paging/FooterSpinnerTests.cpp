/*
 * Checks that showFooterSpinner puts a new, animating grey spinner in the table footer, as wide as
 * the table and 44 points high. It also checks that hideFooterSpinner hides that spinner and turns
 * touches back on for the screen, even when the table has no footer.
 */
#include "quil/ui/paging/FooterSpinner.h"

#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UITableView.h"

#include <gtest/gtest.h>

#include <memory>

namespace quil {
namespace {

TEST(FooterSpinner, ShowsANewGreySpinnerAsWideAsTheTableAndHidesItAgain) {
    auto screen = std::make_shared<UIView>(CGRect(0, 0, 375, 812));
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 320, 600));
    screen->addSubview(table);
    // Touches start off, so the first hide call can show that it turns them back on.
    screen->setUserInteractionEnabled(false);

    // Hiding without a footer only gives the screen its touches back.
    hideFooterSpinner(*table, *screen);
    EXPECT_EQ(table->tableFooterView(), nullptr);
    EXPECT_TRUE(screen->isUserInteractionEnabled());

    showFooterSpinner(*table);
    auto first = std::dynamic_pointer_cast<UIActivityIndicatorView>(table->tableFooterView());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->style(), UIActivityIndicatorViewStyle::gray);
    EXPECT_TRUE(first->isAnimating());
    EXPECT_FALSE(first->isHidden());
    EXPECT_EQ(first->frame().width(), 320);
    EXPECT_EQ(first->frame().height(), 44);

    hideFooterSpinner(*table, *screen);
    EXPECT_TRUE(first->isHidden());
    // Each showing puts a new spinner in place.
    showFooterSpinner(*table);
    // Compared by pointer: a second show builds another spinner rather than unhiding the first
    // one.
    EXPECT_NE(table->tableFooterView(), first);
    EXPECT_FALSE(table->tableFooterView()->isHidden());
}

}  // namespace
}  // namespace quil
