/*
 * Tests the finishing provider list screen through ProviderListFixture, with
 * makeFinishingProviderList building the screen. It covers the skeleton placeholders, the query
 * and title for each way of opening, the remaining-count text, paging, retrying a failed page, the
 * empty states, row taps and the Arabic layout. RowTexts collects one row's four labels, and
 * viewAll and search build the arguments for the two ways of opening.
 */
#include "quil/finishing/FinishingScreens.h"
#include "quil/finishing/provider-list/FinishingProviderListVC.h"
#include "quil/finishing/provider-list/FinishingProvidersListCell.h"
#include "quil/finishing/provider-list/FinishingProvidersPresenter.h"

#include "FinishingScreenFixture.h"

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

struct RowTexts {
    std::string category, name, rate, price;
    bool operator==(const RowTexts&) const = default;
};

void PrintTo(const RowTexts& row, std::ostream* out) {
    *out << "{" << row.category << " | " << row.name << " | " << row.rate << " | '" << row.price << "'}";
}

// Sets only the category id and name, leaving the origin and search text at their defaults.
FinishingProvidersListArguments viewAll(std::optional<std::int64_t> catId, std::optional<std::string> catName) {
    FinishingProvidersListArguments arguments;
    arguments.catId = catId;
    arguments.catName = std::move(catName);
    return arguments;
}

FinishingProvidersListArguments search(std::optional<std::string> text) {
    FinishingProvidersListArguments arguments;
    arguments.from = FromPage::Search;
    arguments.searchText = std::move(text);
    return arguments;
}

class FinishingProviderListTests : public ProviderListFixture<FinishingScreenFixture, &makeFinishingProviderList,
                                                          FinishingProvidersPresenter, FinishingProvidersListCell> {
protected:
    RowTexts texts(int index) {
        auto cell = row(index);
        return {cell->categoryLbl.lock()->text().value_or(""), cell->providerNameLbl.lock()->text().value_or(""),
                cell->providerRateLbl.lock()->text().value_or(""), cell->priceLbl.lock()->text().value_or("")};
    }
};

TEST_F(FinishingProviderListTests, ShowsTenSkeletonRowsUntilTheFirstPageThenItsProviders) {
    // Before the reply there are ten skeleton rows; a tap on them does not select, the count label
    // is a skeleton too, and the empty-state container is hidden.
    open(viewAll(1, "Painting"));
    EXPECT_EQ(vc->title(), "Painting");
    ASSERT_EQ(rows(), 10);
    EXPECT_TRUE(isSkeletonActive(*row(0)));
    EXPECT_FALSE(table->simulateSelectRow(IndexPath::forRow(0)));
    EXPECT_TRUE(isSkeletonActive(*vc->totalResultCountLbl()));
    EXPECT_TRUE(vc->containerView()->isHidden());

    ASSERT_TRUE(runUntil([&] { return presenter().providersCount().has_value(); }));
    EXPECT_FALSE(isSkeletonActive(*vc->totalResultCountLbl()));
    EXPECT_FALSE(isSkeletonActive(*row(0)));
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(3)).height(), 150);
    // Prices are padded with a space on each side. An empty pricing type therefore leaves two
    // trailing spaces, " 2500.5  ".
    EXPECT_EQ(texts(0), (RowTexts{"Painting", "Bright Painting Co", "4.5", " 2500.5 metre "}));
    EXPECT_EQ(texts(2), (RowTexts{"Painting", "Delta Painting Co", "5.0", " 0.0 unit "}));
    EXPECT_EQ(texts(4), (RowTexts{"Painting", "Falcon Painting Co", "0.0", " 1500.0 metre "}));
    EXPECT_EQ(texts(5), (RowTexts{"Painting", "Golden Painting Co", "4.5", " 2500.5  "}));
    auto logo = row(3)->providerImg.lock();
    ASSERT_TRUE(runUntil([&] { return logo->image() != nullptr; }));
    EXPECT_EQ(logo->image()->name(), FinishingProvidersListCell::avatarName);
}

// One way of opening the list: its arguments, the provider queries expected, and the resulting
// title, row count and count text.
struct ModeCase {
    const char* what;
    FinishingProvidersListArguments arguments;
    std::vector<std::string> queries;
    std::string title;
    int rows;
    std::string count;
};

// The count text at its edges: more than a page left, exactly none left, fewer than a page in all.
TEST_F(FinishingProviderListTests, EachWayOfOpeningSendsItsParametersAndCountsWhatIsLeft) {
    // With 25 providers and pages of ten, 10 rows show and "15 more results". With 3 providers,
    // all 3 show and the text is "No more results". Without a category id no request is sent, the
    // title and count are unset (shown as "(none)"), and the ten placeholders remain.
    const std::vector<ModeCase> cases = {
        {"category of 25", viewAll(1, "Painting"), {"categoryId=1&page=1&pageSize=10"}, "Painting", 10,
         "15 more results"},
        {"category of 3", viewAll(3, "Plumbing"), {"categoryId=3&page=1&pageSize=10"}, "Plumbing", 3,
         "No more results"},
        {"search of 25", search("painting"), {"page=1&pageSize=10&query=painting"}, "Search Result", 10,
         "15 more results"},
        {"category without an id", viewAll(std::nullopt, std::nullopt), {}, "", 10, "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.clearRequests();
        // No request is expected here, so the case opens and drains pending work instead of
        // waiting for a loaded page.
        if (c.queries.empty()) {
            open(c.arguments);
            drainRequestsAndImages();
        } else {
            openLoaded(c.arguments);
        }
        EXPECT_EQ(queriesTo(providersPath), c.queries);
        EXPECT_EQ(vc->title().value_or("(none)"), c.title);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(countText(), c.count);
        // Popping lets the next case open a fresh list.
        nav->popViewController(false);
    }
}

TEST_F(FinishingProviderListTests, PagesInRowsAndRecountsUntilTheLastPage) {
    // 20 providers in two pages of ten: after page 1 the text reads "10 more results", and after
    // page 2 it reads "0 more results", not "No more results".
    const std::string pageOfTwenty = R"({"status": true, "totalRecords": 20, "totalPages": 2,
        "data": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})";
    server.scriptNextReply(providersPath, ScriptedReply::reply(200, pageOfTwenty));
    openLoaded(viewAll(1, "Painting"));
    EXPECT_EQ(countText(), "10 more results");
    server.scriptNextReply(providersPath, ScriptedReply::reply(200, pageOfTwenty));
    showLastRow();
    EXPECT_EQ(rows(), 20);
    EXPECT_EQ(countText(), "0 more results") << "exactly two pages in all";
    showLastRow();
    EXPECT_EQ(rows(), 20);
    EXPECT_EQ(queriesTo(providersPath), (std::vector<std::string>{"categoryId=1&page=1&pageSize=10",
                                                                   "categoryId=1&page=2&pageSize=10"}));
    EXPECT_TRUE(table->tableFooterView()->isHidden());
}

TEST_F(FinishingProviderListTests, AFailedFurtherPageIsAskedAgainWhenTheLastRowShowsAgain) {
    openLoaded(search("painting"));
    // An HTML reply fails page 2. The rows stay at 10, the fetching flag clears, currentPage stays
    // 1 and the footer hides. The next showLastRow asks for page 2 again and gets the default 25
    // providers: 20 rows, then 25.
    server.scriptNextReply(providersPath, ScriptedReply::reply(200, "<html>", "text/html"));
    showLastRow();
    EXPECT_EQ(rows(), 10);
    EXPECT_FALSE(presenter().isfeatching);
    EXPECT_EQ(presenter().currentPage, 1);
    EXPECT_TRUE(table->tableFooterView()->isHidden());
    showLastRow();
    EXPECT_EQ(rows(), 20);
    EXPECT_EQ(countText(), "5 more results");
    showLastRow();
    EXPECT_EQ(rows(), 25);
    EXPECT_EQ(countText(), "No more results");
}

TEST_F(FinishingProviderListTests, AFurtherPageWithoutAListAddsNothingAndEndsTheLoad) {
    openLoaded(viewAll(1, "Painting"));
    // A reply with a page count but no list adds no rows, yet currentPage still advances to 2,
    // unlike the failed reply above.
    server.scriptNextReply(providersPath, ScriptedReply::reply(200, R"({"status": true, "totalPages": 3})"));
    showLastRow();
    EXPECT_EQ(rows(), 10);
    EXPECT_FALSE(presenter().isfeatching);
    EXPECT_EQ(presenter().currentPage, 2);
    EXPECT_TRUE(table->tableFooterView()->isHidden());
}

TEST_F(FinishingProviderListTests, AnEmptyResultShowsTheEmptyStateAndAReplyWithoutAListKeepsPlaceholders) {
    // "zzz" returns no providers: the table is hidden and the empty-state container is shown
    // instead.
    openLoaded(search("zzz"));
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(table->isHidden());
    EXPECT_FALSE(vc->containerView()->isHidden());
    EXPECT_EQ(countText(), "No more results");
    nav->popViewController(false);

    // A first reply without a list leaves no rows to change, so the test waits for the load's log
    // line and then finds the ten skeleton placeholders still showing.
    server.scriptNextReply(providersPath, ScriptedReply::reply(200, R"({"status": true, "totalRecords": 4})"));
    open(viewAll(1, "Painting"));
    ASSERT_TRUE(runUntil([&] { return logged("FROM DID Load"); }));
    drainRequestsAndImages();
    EXPECT_EQ(rows(), 10);
    EXPECT_FALSE(table->isHidden());
    EXPECT_TRUE(isSkeletonActive(*row(0)));
}

TEST_F(FinishingProviderListTests, ARowTapOpensNothing) {
    openLoaded(viewAll(1, "Painting"));
    // A row tap is accepted but pushes nothing, and selecting an index past the rows sends no
    // further request.
    EXPECT_TRUE(table->simulateSelectRow(IndexPath::forRow(0)));
    EXPECT_EQ(nav->topViewController(), vc);
    const std::size_t asked = requestsTo(providersPath).size();
    presenter().didItemSelected(99);
    EXPECT_EQ(requestsTo(providersPath).size(), asked);
}

TEST_F(FinishingProviderListTests, ArabicMirrorsTheRowsAndKeepsPlainDecimalsAndTheFixedSearchTitle) {
    useLanguage("ar");
    openLoaded(search("painting"));
    EXPECT_EQ(vc->title(), "Search Result");
    // The count text is translated while the title stays "Search Result". Prices keep plain
    // decimals, and the logo sitting at the larger minX shows the row is mirrored.
    EXPECT_EQ(countText(), "15 نتيجة أخرى");
    EXPECT_EQ(texts(9).price, " 1500.0 room ");
    auto cell = row(0);
    cell->layoutIfNeeded();
    const auto image = cell->providerImg.lock();
    const auto name = cell->providerNameLbl.lock();
    EXPECT_GT(image->frame().minX(), name->frame().minX()) << "the logo sits on the right";
}

}  // namespace
}  // namespace quil
