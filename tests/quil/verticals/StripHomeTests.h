#pragma once

// The strip home every vertical opens with (a table of categories, each row a strip of provider
// cards), tested once for each vertical. A vertical's test folder instantiates the suite with its
// home shape, a struct naming
//   Fixture              its StripHomeFixture,
//   categoriesPath       where the pages of categories are asked for,
//   title                the home's English title,
//   firstQuery           the first page's query, keys in order,
//   rowsAfterSecondPage  how many rows two pages fill,
//   failedReply          the body of a failed page's reply (status 500),
//   footerAlwaysThere    whether the table always has its (hidden) footer.
// Include this header in one file of a test program only.

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UITableView.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quil {

template <typename Shape>
class StripHomeTests : public Shape::Fixture {};

TYPED_TEST_SUITE_P(StripHomeTests);

TYPED_TEST_P(StripHomeTests, ShowsTenSkeletonRowsOfFiveCardsUntilTheFirstPageArrives) {
    this->open();
    EXPECT_EQ(this->vc->title(), TypeParam::title);
    ASSERT_EQ(this->rows(), 10);
    auto first = this->row(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(isSkeletonActive(*first));
    EXPECT_FALSE(first->isUserInteractionEnabled());
    auto placeholders = this->strip(0);
    EXPECT_EQ(placeholders->numberOfItems(0), 5);
    auto placeholder = this->card(0, 0);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(isSkeletonActive(*placeholder));
    // Skeleton cards take no tap, and a skeleton row's button has no action.
    EXPECT_FALSE(placeholders->simulateSelectItem(IndexPath::forItem(0)));
    first->subCatBtnOutlet.lock()->simulateTap();
    EXPECT_EQ(this->nav->topViewController(), this->vc);

    ASSERT_TRUE(this->runUntil([&] { return this->loaded(); }));
    this->drainRequestsAndImages();
    const auto requests = this->requestsTo(TypeParam::categoriesPath);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].query, TypeParam::firstQuery);
    EXPECT_EQ(this->queriesTo(TypeParam::categoriesPath), std::vector<std::string>{TypeParam::firstQuery});
}

TYPED_TEST_P(StripHomeTests, AFailedFurtherPageIsAskedAgainWhenTheLastRowShowsAgain) {
    this->openLoaded();
    this->server.scriptNextReply(TypeParam::categoriesPath, sandbox::ScriptedReply::reply(500, TypeParam::failedReply));
    this->showLastRow();
    EXPECT_FALSE(this->presenter().isfeatching);
    EXPECT_EQ(this->presenter().currentPage, 1);
    EXPECT_EQ(this->rows(), 10);
    const auto footer = this->table->tableFooterView();
    if (TypeParam::footerAlwaysThere) {
        ASSERT_NE(footer, nullptr);
    }
    EXPECT_TRUE(footer == nullptr || footer->isHidden());

    this->showLastRow();
    EXPECT_EQ(this->rows(), TypeParam::rowsAfterSecondPage);
    EXPECT_EQ(this->pagesAskedOf(TypeParam::categoriesPath), (std::vector<std::string>{"1", "2", "2"}));
}

REGISTER_TYPED_TEST_SUITE_P(StripHomeTests, ShowsTenSkeletonRowsOfFiveCardsUntilTheFirstPageArrives,
                            AFailedFurtherPageIsAskedAgainWhenTheLastRowShowsAgain);

}  // namespace quil
