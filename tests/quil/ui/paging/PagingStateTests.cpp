/*
 * Tests PagingState, the page counter behind paged lists. pageArrived merges a reply into the
 * caller's optional list and tells the screen what changed. loadMore decides whether to ask for
 * the next page, and pageFailed takes back a page that failed. A RecordingView logs each screen
 * call as text so the order can be compared, and LogCapture checks the log lines written. Cases
 * cover first pages, further pages, empty or missing data, out-of-range page counts, failures and
 * a null screen.
 */
#include "quil/ui/paging/PagingState.h"

#include "tests/quil/core/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

// Records every call the rule makes on its screen, in order.
class RecordingView : public PagedListView {
public:
    void success() override { calls.push_back("success"); }
    void noData() override { calls.push_back("noData"); }
    void loadMoreSpinner() override { calls.push_back("spinner"); }
    void loadmoreHideSpinner() override { calls.push_back("hideSpinner"); }
    void insertNewRows(const std::vector<IndexPath>& at) override {
        std::string text = "insert";
        // Each row is written as row/section, so rows 10 and 11 give "insert 10/0 11/0".
        for (const auto& path : at) text += " " + std::to_string(path.row()) + "/" + std::to_string(path.section);
        calls.push_back(text);
    }
    std::vector<std::string> calls;
};

using List = std::optional<std::vector<int>>;

// Half-open: range(0, 3) is {0, 1, 2}, and range(5, 5) is a present but empty list, not nullopt.
List range(int from, int to) {
    std::vector<int> values;
    for (int value = from; value < to; ++value) values.push_back(value);
    return values;
}

class PagingStateTests : public ::testing::Test {
protected:
    // A first page of `count` entries out of `pages`.
    void firstPage(int count, int pages) { state.pageArrived(list, range(0, count), pages, &view); }

    PagingState state;
    List list;
    RecordingView view;
    LogCapture log;
};

TEST_F(PagingStateTests, StartsOnPageOneOfNoneWithoutLoading) {
    EXPECT_EQ(state.currentPage, 1);
    EXPECT_EQ(state.totalPages, 0);
    EXPECT_EQ(state.pageSize, 10);
    EXPECT_FALSE(state.isfeatching);
    // No page count yet: showing the last (placeholder) row asks nothing.
    EXPECT_FALSE(state.loadMore(&view));
    // Even a refused load-more hides the spinner.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"hideSpinner"}));
}

// One first-page reply and what it should leave behind: the held list, the stored page count and
// the single screen call.
struct FirstPageCase {
    const char* what;
    List data;
    std::optional<std::int64_t> totalPages;
    List expectedList;
    int expectedTotal;
    const char* expectedCall;
};

TEST_F(PagingStateTests, AFirstPageReplacesTheListAndTellsTheScreenWhetherItIsEmpty) {
    // Page counts are clamped into int: a missing or negative count becomes 0, and 2^40 becomes
    // the int maximum, 2147483647. A present but empty list calls noData, while a missing list
    // still calls success.
    const std::vector<FirstPageCase> cases = {
        {"entries", range(0, 3), 2, range(0, 3), 2, "success"},
        {"an empty list", std::vector<int>{}, 0, std::vector<int>{}, 0, "noData"},
        {"no list", std::nullopt, 3, std::nullopt, 3, "success"},
        {"no page count", range(0, 1), std::nullopt, range(0, 1), 0, "success"},
        {"a negative page count", range(0, 1), -4, range(0, 1), 0, "success"},
        {"a page count past int", range(0, 1), std::int64_t{1} << 40, range(0, 1), 2147483647, "success"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PagingState fresh;
        fresh.currentPage = 4;  // a reload while the screen had paged on
        // The held list starts as 100 to 104, so each case shows that a first page replaces the
        // list rather than appending to it.
        List held = range(100, 105);
        RecordingView screen;
        log.lines.clear();
        fresh.pageArrived(held, c.data, c.totalPages, &screen);
        EXPECT_EQ(held, c.expectedList);
        EXPECT_EQ(fresh.totalPages, c.expectedTotal);
        EXPECT_EQ(fresh.currentPage, 1);
        EXPECT_FALSE(fresh.isfeatching);
        EXPECT_EQ(screen.calls, (std::vector<std::string>{c.expectedCall}));
        EXPECT_EQ(log.lines, (std::vector<std::string>{"FROM DID Load"}));
    }
}

TEST_F(PagingStateTests, PagesOnUntilTheLastPageAndInsertsExactlyTheAppendedRows) {
    firstPage(10, 3);
    view.calls.clear();

    // With 3 pages and page 1 held, loadMore moves to page 2 and marks a fetch as running before
    // any reply.
    ASSERT_TRUE(state.loadMore(&view));
    EXPECT_EQ(state.currentPage, 2);
    EXPECT_TRUE(state.isfeatching);
    // While page 2 loads, showing the last row again only hides the spinner.
    EXPECT_FALSE(state.loadMore(&view));
    EXPECT_EQ(state.currentPage, 2);
    state.pageArrived(list, range(10, 20), 3, &view);
    EXPECT_EQ(list->size(), 20u);
    EXPECT_FALSE(state.isfeatching);

    ASSERT_TRUE(state.loadMore(&view));
    state.pageArrived(list, range(20, 23), 3, &view);
    EXPECT_EQ(list, range(0, 23));
    EXPECT_EQ(state.currentPage, 3);
    // The last page is held: nothing more is asked.
    EXPECT_FALSE(state.loadMore(&view));

    // Each granted loadMore shows the spinner. Each arrival inserts rows numbered from the old
    // list size (10 to 19, then 20 to 22) and then hides the spinner. The final refusal only hides
    // it.
    EXPECT_EQ(view.calls, (std::vector<std::string>{
                              "spinner", "hideSpinner",
                              "insert 10/0 11/0 12/0 13/0 14/0 15/0 16/0 17/0 18/0 19/0", "hideSpinner",
                              "spinner", "insert 20/0 21/0 22/0", "hideSpinner",
                              "hideSpinner"}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"FROM DID Load", "FROM LOAD MORE", "FROM LOAD MORE"}));
}

TEST_F(PagingStateTests, AFurtherPageWithoutEntriesInsertsNothingAndEndsLoading) {
    // For a later page, an empty list and a missing one behave the same.
    for (const List& data : {List(std::vector<int>{}), List(std::nullopt)}) {
        PagingState paging;
        List held;
        RecordingView screen;
        paging.pageArrived(held, range(0, 10), 3, &screen);
        ASSERT_TRUE(paging.loadMore(&screen));
        screen.calls.clear();
        paging.pageArrived(held, data, 3, &screen);
        EXPECT_EQ(held, range(0, 10));
        EXPECT_FALSE(paging.isfeatching);
        EXPECT_EQ(screen.calls, (std::vector<std::string>{"hideSpinner"}));
        // The page after it may still be asked.
        EXPECT_TRUE(paging.loadMore(&screen));
        EXPECT_EQ(paging.currentPage, 3);
    }
}

TEST_F(PagingStateTests, AFailedFurtherPageTakesThePageBackSoTheNextShowingRetries) {
    firstPage(10, 3);
    ASSERT_TRUE(state.loadMore(&view));
    view.calls.clear();

    state.pageFailed(&view);
    EXPECT_FALSE(state.isfeatching);
    // The counter drops back from 2 to 1, so the retry below asks for page 2 again.
    EXPECT_EQ(state.currentPage, 1);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"hideSpinner"}));

    // The retry asks for the same page again and its rows arrive as usual.
    ASSERT_TRUE(state.loadMore(&view));
    EXPECT_EQ(state.currentPage, 2);
    state.pageArrived(list, range(10, 12), 3, &view);
    EXPECT_EQ(list, range(0, 12));
}

TEST_F(PagingStateTests, AFailedFirstPageChangesNothing) {
    // On page 1 with no fetch running, a failure changes no page and calls nothing on the screen.
    state.pageFailed(&view);
    EXPECT_EQ(state.currentPage, 1);
    EXPECT_FALSE(state.isfeatching);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(list.has_value());
}

TEST_F(PagingStateTests, AFurtherPageArrivingWithoutAListIsDroppedAndEndsLoading) {
    // A first reply without a list but with more pages: the screen still shows placeholders.
    state.pageArrived(list, std::nullopt, 3, &view);
    ASSERT_TRUE(state.loadMore(&view));
    view.calls.clear();
    state.pageArrived(list, range(0, 10), 3, &view);
    // With no list held, the further page's rows are not added and the list stays nullopt.
    EXPECT_FALSE(list.has_value());
    EXPECT_FALSE(state.isfeatching);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"hideSpinner"}));
}

TEST_F(PagingStateTests, WorksWithoutAScreen) {
    // A screen that is gone: the state still moves, nothing is called.
    state.pageArrived(list, range(0, 10), 2, nullptr);
    ASSERT_TRUE(state.loadMore(nullptr));
    state.pageFailed(nullptr);
    ASSERT_TRUE(state.loadMore(nullptr));
    state.pageArrived(list, range(10, 11), 2, nullptr);
    EXPECT_EQ(list, range(0, 11));
    // Once page 2 of 2 has arrived, loadMore refuses.
    EXPECT_FALSE(state.loadMore(nullptr));
}

TEST(PagingRows, AreTheHalfOpenRangeInSectionZero) {
    // A start equal to or past the end gives no rows.
    EXPECT_TRUE(PagingState::rowsBetween(5, 5).empty());
    EXPECT_TRUE(PagingState::rowsBetween(6, 5).empty());
    const auto rows = PagingState::rowsBetween(10, 12);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], IndexPath::forRow(10));
    EXPECT_EQ(rows[1], IndexPath::forRow(11));
}

}  // namespace
}  // namespace quil
