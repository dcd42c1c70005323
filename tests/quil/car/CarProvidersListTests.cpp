/*
 * Tests the car provider list in its three modes. The helpers build arguments for each mode,
 * setting only that mode's fields. Category mode pages through GetProvidersByCategoryId, while
 * search and filter use /CarServices with their own query keys and titles. The tests also check
 * the placeholder rows and count skeleton before the first page, the remaining-results label while
 * paging, row contents, the empty state, a category list with no id, and retries after a failed
 * page.
 */
#include "quil/car/CarScreens.h"
#include "quil/car/provider-list/CarProvidersListCell.h"
#include "quil/car/provider-list/CarProvidersListPresenter.h"
#include "quil/car/provider-list/CarProvidersListVC.h"
#include "quil/car/provider-page/CarDetailsViewController.h"

#include "CarScreenFixture.h"

#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/widgets/SkeletonView.h"

#include "tests/support/ProviderListFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

constexpr const char* byCategoryPath = "/CarServices/GetProvidersByCategoryId";
constexpr const char* carServicesPath = "/CarServices";

// Sets only the mode and category fields, leaving every search and filter field unset.
CarProvidersListArguments viewAll(std::int64_t id, std::string name) {
    CarProvidersListArguments arguments;
    arguments.from = FromPage::ViewAll;
    arguments.catId = id;
    arguments.catName = std::move(name);
    return arguments;
}

CarProvidersListArguments searchFor(std::string text) {
    CarProvidersListArguments arguments;
    arguments.from = FromPage::Search;
    arguments.searchText = std::move(text);
    return arguments;
}

// Each id stays optional, so a filter can name any subset of the three.
CarProvidersListArguments filterBy(std::optional<std::int64_t> brand, std::optional<std::int64_t> location,
                                   std::optional<std::int64_t> service) {
    CarProvidersListArguments arguments;
    arguments.from = FromPage::Filter;
    arguments.brandID = brand;
    arguments.locationID = location;
    arguments.serviceID = service;
    return arguments;
}

using CarProvidersListTests =
    ProviderListFixture<CarScreenFixture, &makeCarProvidersList, CarProvidersListPresenter, CarProvidersListCell>;

TEST_F(CarProvidersListTests, ACategorysListPagesThroughItsProvidersCountingWhatLiesBeyond) {
    open(viewAll(1, "Maintenance"));
    EXPECT_EQ(vc->title(), "Maintenance");
    // Until the first page: five placeholder rows and a skeleton over the count.
    EXPECT_EQ(rows(), 5);
    EXPECT_TRUE(isSkeletonActive(*row(0)));
    EXPECT_TRUE(isSkeletonActive(*vc->totalResultCountLbl()));

    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    EXPECT_FALSE(isSkeletonActive(*vc->totalResultCountLbl()));
    // With 25 providers in pages of 10: 25 - 10 = 15 more, then 25 - 20 = 5 more, then none.
    EXPECT_EQ(countText(), "15 more results");
    EXPECT_EQ(rows(), 10);
    showLastRow();
    EXPECT_EQ(countText(), "5 more results");
    EXPECT_EQ(rows(), 20);
    showLastRow();
    EXPECT_EQ(countText(), "No more results");
    EXPECT_EQ(rows(), 25);
    // A fourth show asks for nothing, since only three requests reach the endpoint.
    showLastRow();

    const auto requests = requestsTo(byCategoryPath);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].query, "categoryId=1&page=1&pageSize=10");
    EXPECT_EQ(requests[2].query, "categoryId=1&page=3&pageSize=10");
    // Category mode never calls the /CarServices endpoint.
    EXPECT_TRUE(requestsTo(carServicesPath).empty());
}

TEST_F(CarProvidersListTests, FillsEachRowWithNameRatingLogoAndLocationCount) {
    open(viewAll(1, "Maintenance"));
    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    auto second = row(1);
    EXPECT_FALSE(isSkeletonActive(*second));
    EXPECT_TRUE(second->isUserInteractionEnabled());
    EXPECT_EQ(second->providerNameLbl.lock()->text(), "Delta Centre 2");
    EXPECT_EQ(second->providerRateLbl.lock()->text(), "0");
    // The location count is shown with a trailing space.
    EXPECT_EQ(second->branchesLbl.lock()->text(), "3 ");
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(1)).height(), 120);
    auto noLogo = row(2);
    ASSERT_TRUE(runUntil([&] { return noLogo->providerImg.lock()->image() != nullptr; }));
    // A provider with no logo shows the carAvatar asset.
    EXPECT_EQ(noLogo->providerImg.lock()->image()->name(), "carAvatar");

    ASSERT_TRUE(table->simulateSelectRow(IndexPath::forRow(1)));
    auto page = top<CarDetailsViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->presenter->getID(), "car-002");
}

struct ModeCase {
    const char* what;
    CarProvidersListArguments arguments;
    const char* path;
    const char* query;
    const char* title;
};

TEST_F(CarProvidersListTests, EachModeSendsItsOwnRequestAndTitle) {
    const std::vector<ModeCase> cases = {
        {"search", searchFor("nile"), carServicesPath, "page=1&pageSize=10&searchQuery=nile", "Search Result"},
        {"search without text", [] { auto a = searchFor(""); a.searchText.reset(); return a; }(), carServicesPath,
         "page=1&pageSize=10&searchQuery=", "Search Result"},
        {"filter by all three", filterBy(2, 101, 1), carServicesPath,
         "brands=2&locations=101&page=1&pageSize=10&services=1", "Advanced Search"},
        {"filter by an id of 0 only", filterBy(0, std::nullopt, std::nullopt), carServicesPath,
         "brands=0&page=1&pageSize=10", "Advanced Search"},
        {"a category", viewAll(6, "Body repair"), byCategoryPath, "categoryId=6&page=1&pageSize=10", "Body repair"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.clearRequests();
        open(c.arguments);
        ASSERT_TRUE(runUntil([&] { return loaded(); }));
        drainRequestsAndImages();
        const auto requests = requestsTo(c.path);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].query, c.query);
        EXPECT_EQ(vc->title(), c.title);
        nav->popViewController(false);
    }
}

TEST_F(CarProvidersListTests, ASearchThatFindsNothingShowsTheEmptyState) {
    open(searchFor("zzz"));
    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    EXPECT_EQ(rows(), 0);
    // No results hide the table and show the container view, and the count reads as if everything
    // had been shown.
    EXPECT_TRUE(table->isHidden());
    EXPECT_FALSE(vc->containerView()->isHidden());
    EXPECT_EQ(countText(), "No more results");
}

TEST_F(CarProvidersListTests, ACategoryListWithoutACategoryAsksNothing) {
    CarProvidersListArguments arguments;
    arguments.from = FromPage::ViewAll;
    open(arguments);
    // Runs the loop once to give any request a chance to go out before checking that none did.
    RunLoop::main().runOnce();
    drainRequestsAndImages();
    EXPECT_TRUE(server.requests().empty());
    // With no category, the title is empty and the five placeholders remain.
    EXPECT_EQ(vc->title(), "");
    EXPECT_EQ(rows(), 5);
}

TEST_F(CarProvidersListTests, AFailedFurtherPageIsAskedAgainWhenTheLastRowShowsAgain) {
    open(viewAll(1, "Maintenance"));
    ASSERT_TRUE(runUntil([&] { return loaded(); }));
    // Page 2 fails with 503. One error is logged, the page stays at 1 and fetching is cleared, so
    // the next show retries.
    server.scriptNextReply(byCategoryPath, ScriptedReply::reply(503));
    showLastRow();
    EXPECT_EQ(count("error"), 1);
    EXPECT_FALSE(presenter().isfeatching);
    EXPECT_EQ(presenter().currentPage, 1);
    EXPECT_EQ(rows(), 10);
    showLastRow();
    // The retried page 2 now loads, giving 20 rows and "5 more results".
    EXPECT_EQ(rows(), 20);
    EXPECT_EQ(countText(), "5 more results");
}

TEST_F(CarProvidersListTests, AFailedFirstPageKeepsThePlaceholders) {
    // A fractional rating fails to decode (see CarRecordsTests), so the first page counts as an
    // error and the placeholders and count skeleton stay.
    server.scriptNextReply(carServicesPath, ScriptedReply::reply(200, R"({"status": true, "data": [{"rating": 4.5,
        "locationCount": 1}]})"));
    open(searchFor("nile"));
    ASSERT_TRUE(runUntil([&] { return count("error") == 1; }));
    EXPECT_FALSE(loaded());
    EXPECT_EQ(rows(), 5);
    EXPECT_TRUE(isSkeletonActive(*vc->totalResultCountLbl()));
}

}  // namespace
}  // namespace quil
