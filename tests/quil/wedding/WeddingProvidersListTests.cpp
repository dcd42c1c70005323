/*
 * Runs the provider list screen against the sandbox server through ProviderListFixture. The
 * fixture opens the screen made by makeWeddingProvidersList on the navigation stack and lets a
 * test scroll, select rows and read back the count label and the query strings the server
 * received. Small helpers build the arguments for the three ways of opening, by category, by
 * search and by filter, and one table test checks each. Other tests cover skeleton placeholders,
 * paging to the last page, a failed page being asked again, the empty result and row selection.
 */
#include "quil/wedding/WeddingScreens.h"
#include "quil/wedding/provider-list/WeddingProviderListCell.h"
#include "quil/wedding/provider-list/WeddingProviderListPresenter.h"
#include "quil/wedding/provider-list/WeddingProvidersListVC.h"
#include "quil/wedding/provider-page/WeddingDetialsPresenter.h"
#include "quil/wedding/provider-page/WeddingDetialsViewController.h"

#include "WeddingScreenFixture.h"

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

// Every mode's pages are asked at this one path, as the expected queries below show.
constexpr const char* listProvidersPath = "/Wedding/GetProvidersByCategoryId";

// Defaulted equality and the PrintTo below let EXPECT_EQ compare whole rows and print a failing
// one readably.
struct RowTexts {
    std::string name, rate, branches;
    bool operator==(const RowTexts&) const = default;
};

void PrintTo(const RowTexts& row, std::ostream* out) {
    *out << "{" << row.name << " | " << row.rate << " | " << row.branches << "}";
}

WeddingProvidersListArguments viewAll(std::int64_t catId, std::string catName) {
    WeddingProvidersListArguments arguments;
    arguments.catId = catId;
    arguments.catName = std::move(catName);
    return arguments;
}

WeddingProvidersListArguments search(std::optional<std::string> text) {
    WeddingProvidersListArguments arguments;
    arguments.from = FromPage::Search;
    arguments.searchText = std::move(text);
    return arguments;
}

WeddingProvidersListArguments filter(std::optional<std::string> name, std::optional<std::int64_t> city,
                                     std::optional<std::int64_t> category) {
    WeddingProvidersListArguments arguments;
    arguments.from = FromPage::Filter;
    arguments.entityName = std::move(name);
    arguments.cityID = city;
    arguments.categoryID = category;
    return arguments;
}

class WeddingProvidersListTests : public ProviderListFixture<WeddingScreenFixture, &makeWeddingProvidersList,
                                                         WeddingProviderListPresenter, WeddingProviderListCell> {
protected:
    // A label without text reads as an empty string.
    RowTexts texts(int index) {
        auto cell = row(index);
        return {cell->providerNameLbl.lock()->text().value_or(""), cell->providerRateLbl.lock()->text().value_or(""),
                cell->branchesLbl.lock()->text().value_or("")};
    }
};

// Before the first page, the table holds ten skeleton rows that cannot be selected, the count
// label is a skeleton and the no-data container stays hidden. Once serviceCount has a value, the
// real rows replace them.
TEST_F(WeddingProvidersListTests, ShowsTenSkeletonRowsAndACountSkeletonUntilTheFirstPage) {
    open(viewAll(1, "Wedding halls"));
    EXPECT_EQ(vc->title(), "Wedding halls");
    ASSERT_EQ(rows(), 10);
    auto placeholder = row(0);
    EXPECT_TRUE(isSkeletonActive(*placeholder));
    EXPECT_FALSE(table->simulateSelectRow(IndexPath::forRow(0)));
    EXPECT_TRUE(isSkeletonActive(*vc->totalResultCountLbl()));
    EXPECT_TRUE(vc->containerView()->isHidden());

    ASSERT_TRUE(runUntil([&] { return presenter().serviceCount().has_value(); }));
    EXPECT_FALSE(isSkeletonActive(*vc->totalResultCountLbl()));
    EXPECT_EQ(texts(0), (RowTexts{"Royal Halls", "4", "3"}));
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(3)).height(), 120);
    // A provider without a logo shows the host's wedding avatar.
    auto logo = row(2)->providerImg.lock();
    ASSERT_TRUE(runUntil([&] { return logo->image() != nullptr; }));
    EXPECT_EQ(logo->image()->name(), WeddingProviderListCell::avatarName);
}

struct ModeCase {
    const char* what;
    WeddingProvidersListArguments arguments;
    std::string query;
    std::string title;
    int rows;
    std::string count;
};

// Pages hold ten rows, so a category of 25 leaves 25 - 10 = 15. A category of exactly 10 shows "0
// more results", while a search of three shows "No more results". A search without text still
// sends an empty Query, a filter with no choices sends none, and filter modes get an empty title
// rather than none.
TEST_F(WeddingProvidersListTests, EachWayOfOpeningSendsItsParametersAndCountsWhatIsLeft) {
    const std::vector<ModeCase> cases = {
        {"category of 25", viewAll(1, "Wedding halls"), "CategoryId=1&page=1&pageSize=10", "Wedding halls", 10,
         "15 more results"},
        {"category of exactly 10", viewAll(3, "Wedding planners"), "CategoryId=3&page=1&pageSize=10",
         "Wedding planners", 10, "0 more results"},
        {"search", search("royal"), "Query=royal&page=1&pageSize=10", "Search Result", 3, "No more results"},
        {"search without a text", search(std::nullopt), "Query=&page=1&pageSize=10", "Search Result", 10,
         "49 more results"},
        {"filter without choices", filter(std::nullopt, std::nullopt, std::nullopt), "page=1&pageSize=10", "", 10,
         "49 more results"},
        {"filter with an empty name", filter("", std::nullopt, std::nullopt), "Query=&page=1&pageSize=10", "", 10,
         "49 more results"},
        {"filter by all three", filter("hall", 7, 1), "CategoryId=1&CityId=7&Query=hall&page=1&pageSize=10", "", 3,
         "No more results"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sees only its own request.
        server.clearRequests();
        openLoaded(c.arguments);
        EXPECT_EQ(queriesTo(listProvidersPath), std::vector<std::string>{c.query});
        EXPECT_EQ(vc->title().value_or("(none)"), c.title);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(countText(), c.count);
        // The screen leaves the stack before the next case opens a new one.
        nav->popViewController(false);
    }
}

// The category has 25 records. The second page brings the rows to 20 with 25 - 20 = 5 left, the
// third brings them to 25 with none left, and a further scroll past the last page asks nothing
// more.
TEST_F(WeddingProvidersListTests, PagesInRowsAndRecountsUntilTheLastPage) {
    openLoaded(viewAll(1, "Wedding halls"));
    showLastRow();
    EXPECT_EQ(rows(), 20);
    EXPECT_EQ(countText(), "5 more results");
    EXPECT_EQ(texts(19).name, "Heliopolis Palace");
    showLastRow();
    EXPECT_EQ(rows(), 25);
    EXPECT_EQ(countText(), "No more results");
    showLastRow();
    EXPECT_EQ(queriesTo(listProvidersPath), (std::vector<std::string>{"CategoryId=1&page=1&pageSize=10",
                                                                   "CategoryId=1&page=2&pageSize=10",
                                                                   "CategoryId=1&page=3&pageSize=10"}));
    EXPECT_TRUE(table->tableFooterView()->isHidden());
}

TEST_F(WeddingProvidersListTests, AFailedFurtherPageIsAskedAgainAndLogged) {
    openLoaded(search("a"));
    // An HTML body cannot decode as a page, so the next page request fails.
    server.scriptNextReply(listProvidersPath, ScriptedReply::reply(200, "<html>", "text/html"));
    showLastRow();
    EXPECT_EQ(rows(), 10);
    // The failed page neither stays loading nor advances currentPage, which lets the next scroll
    // ask page 2 again: three requests in all, page 1, the failed page 2 and its retry.
    EXPECT_FALSE(presenter().isfeatching);
    EXPECT_EQ(presenter().currentPage, 1);
    const auto failure = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("error ", 0) == 0;
    });
    EXPECT_NE(failure, lines.end());
    showLastRow();
    EXPECT_EQ(rows(), 20);
    EXPECT_EQ(requestsTo(listProvidersPath).size(), 3u);
}

TEST_F(WeddingProvidersListTests, AnEmptyResultHidesTheTableForTheNoDataView) {
    openLoaded(search("nothing like it"));
    EXPECT_EQ(rows(), 0);
    // With no rows, the table is hidden and the no-data container shows in its place.
    EXPECT_TRUE(table->isHidden());
    EXPECT_FALSE(vc->containerView()->isHidden());
    EXPECT_EQ(countText(), "No more results");
    EXPECT_TRUE(table->visibleCells().empty());
}

TEST_F(WeddingProvidersListTests, ARowOpensItsProvidersPageUnlessItLacksAnIdOrCategory) {
    // Row 1 has no categoryId and row 2 no id. Selecting either is accepted but leaves the list on
    // top, while row 0 opens a details page carrying its id and category.
    server.scriptNextReply(listProvidersPath, ScriptedReply::reply(200, R"({"status": true, "totalPages": 1, "data": [
        {"id": "wed-7", "name": "A", "rating": 1, "isFavourite": false, "locationCount": 1, "categoryId": 4},
        {"id": "wed-8", "name": "B", "rating": 2, "isFavourite": true, "locationCount": 2},
        {"name": "C", "rating": 3, "isFavourite": false, "locationCount": 3, "categoryId": 4}]})"));
    openLoaded(viewAll(1, "Wedding halls"));
    ASSERT_EQ(rows(), 3);
    for (int index : {1, 2}) {
        EXPECT_TRUE(table->simulateSelectRow(IndexPath::forRow(index)));
        EXPECT_EQ(nav->topViewController(), vc) << index;
    }
    ASSERT_TRUE(table->simulateSelectRow(IndexPath::forRow(0)));
    auto page = top<WeddingDetialsViewController>();
    ASSERT_NE(page, nullptr);
    auto module = std::dynamic_pointer_cast<WeddingDetialsPresenter>(page->presenter);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->id, "wed-7");
    EXPECT_EQ(module->categoryID, 4);
}

}  // namespace
}  // namespace quil
