/*
 * Tests UITableView's lazy loading, cell reuse, updates and selection through RecordingSource,
 * which counts each data-source and delegate question and records the index paths it sees. The
 * fixture makes a 375 x 440 table with CountingCell registered under "Row" and resets the static
 * creation count. Each test attaches a source and calls layoutIfNeeded to run the pass that asks
 * the counts and builds the cells in the viewport. It then scrolls, reloads or inserts, and checks
 * what the source was asked and which cells exist. Death tests check that inconsistent updates
 * stop the program with a message. Layout-file tests load cells from an in-memory bundle and
 * connect a table to owners.
 */
#include "platform/foundation/Bundle.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UIWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A cell that counts how often it was woken from its layout file and can carry a text.
class CountingCell : public UITableViewCell {
public:
    // Counts every construction across all CountingCell objects. The fixture resets the count so
    // tests can tell new cells from reused ones.
    CountingCell() {
        ++created;
        // Binds the "badge" outlet to the weak pointer, which a layout-file load fills in.
        declareOutlet("badge", badge);
    }
    std::string className() const override { return "CountingCell"; }
    // Only counted. The layout-file test expects 1 for each cell, however often it was reused.
    void awakeFromNib() override { ++awakeCount; }
    void prepareForReuse() override {
        // Calls the base first so its reset, such as clearing selection, still happens.
        UITableViewCell::prepareForReuse();
        ++preparedCount;
    }

    // Static and shared by all instances. Only TableViewTest resets it, in SetUp.
    static inline int created = 0;
    int awakeCount = 0;
    int preparedCount = 0;
    // Test-only state that shows a reused cell is the same object.
    std::string text;
    std::weak_ptr<UIView> badge;
};

// Data source and delegate that records every question the table asks.
class RecordingSource : public UITableViewDataSource, public UITableViewDelegate, public UITableViewDataSourcePrefetching {
public:
    explicit RecordingSource(std::vector<int> rows) : rows(std::move(rows)) {}

    int numberOfSections(UITableView&) override {
        ++sectionQuestions;
        // Each entry of rows is the row count of one section, so the section count is the vector's
        // size.
        return static_cast<int>(rows.size());
    }
    int numberOfRowsInSection(UITableView&, int section) override {
        ++rowQuestions;
        // section must be below rows.size().
        return rows[static_cast<std::size_t>(section)];
    }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& indexPath) override {
        built.push_back(indexPath);
        // Plain rows get a cell that was not dequeued. The plain-cell test expects such a cell to
        // be released once it leaves the viewport.
        if (plainRows.count(indexPath) != 0) return std::make_shared<UITableViewCell>();
        auto cell = table.dequeueReusableCell("Row", indexPath);
        // A cell that refuses input, which the selection test expects the table to refuse to
        // select.
        if (noInteractionRows.count(indexPath) != 0) cell->setUserInteractionEnabled(false);
        return cell;
    }
    std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath& indexPath) override {
        ++heightQuestions;
        // No per-row answer. The table then keeps its own row height.
        if (heights.empty()) return std::nullopt;
        // Heights cycle by row: with {100, 50}, rows 0 to 3 get 100, 50, 100 and 50, so row 3
        // starts at 250.
        return heights[static_cast<std::size_t>(indexPath.row()) % heights.size()];
    }
    void willDisplayCell(UITableView& table, const std::shared_ptr<UITableViewCell>&, const IndexPath& indexPath) override {
        displayed.push_back(indexPath);
        // Counts each time the last row of its section is about to show.
        if (indexPath.row() == table.numberOfRows(indexPath.section) - 1) ++lastRowShown;
    }
    void didSelectRowAt(UITableView&, const IndexPath& indexPath) override { selected.push_back(indexPath); }
    void prefetchRowsAt(UITableView&, const std::vector<IndexPath>& indexPaths) override {
        prefetched.insert(prefetched.end(), indexPaths.begin(), indexPaths.end());
    }

    std::vector<int> rows;
    std::vector<CGFloat> heights;
    std::map<IndexPath, bool> plainRows;
    std::map<IndexPath, bool> noInteractionRows;
    int sectionQuestions = 0;
    int rowQuestions = 0;
    int heightQuestions = 0;
    int lastRowShown = 0;
    std::vector<IndexPath> built;
    std::vector<IndexPath> displayed;
    std::vector<IndexPath> selected;
    std::vector<IndexPath> prefetched;
};

// Both ends are included, so rows(0, 9) is ten paths.
std::vector<IndexPath> rows(int first, int last, int section = 0) {
    std::vector<IndexPath> paths;
    for (int row = first; row <= last; ++row) paths.push_back(IndexPath::forRow(row, section));
    return paths;
}

// A 375 x 440 table of 44-point rows: ten rows fill the viewport.
class TableViewTest : public ::testing::Test {
protected:
    // 440 / 44 = 10 rows fill the viewport.
    void SetUp() override {
        CountingCell::created = 0;
        table = std::make_shared<UITableView>(CGRect(0, 0, 375, 440));
        table->registerClass<CountingCell>("Row");
    }

    void attach(std::vector<int> rowCounts) {
        source = std::make_shared<RecordingSource>(std::move(rowCounts));
        table->setDataSource(source);
        table->setDelegate(source);
    }

    std::shared_ptr<UITableView> table;
    std::shared_ptr<RecordingSource> source;
};

TEST_F(TableViewTest, ReloadOnlyMarksTheTableAndTheLayoutPassAsksTheCountsOnce) {
    attach({1000});
    table->reloadData();
    table->reloadData();
    // reloadData only marks the table, so nothing has been asked yet.
    EXPECT_EQ(source->sectionQuestions, 0);
    EXPECT_EQ(source->rowQuestions, 0);
    EXPECT_THAT(source->built, IsEmpty());

    table->layoutIfNeeded();
    EXPECT_EQ(source->sectionQuestions, 1);
    EXPECT_EQ(source->rowQuestions, 1);

    table->setNeedsLayout();
    table->layoutIfNeeded();
    // Without a reload, a later pass reuses the cached counts.
    EXPECT_EQ(source->rowQuestions, 1);  // no reload, no new question
    // 1000 rows of 44 points give 44000.
    EXPECT_DOUBLE_EQ(table->contentSize().height, 1000 * 44);
}

TEST_F(TableViewTest, BuildsOnlyTheRowsInsideTheViewportAndShowsEachOnce) {
    attach({1000});
    table->layoutIfNeeded();
    EXPECT_EQ(source->built, rows(0, 9));
    EXPECT_EQ(source->displayed, rows(0, 9));
    EXPECT_EQ(table->visibleCells().size(), 10u);
    EXPECT_EQ(table->indexPathsForVisibleRows(), rows(0, 9));
    EXPECT_EQ(table->cellForRow(IndexPath::forRow(10)), nullptr);
    // Row 3 starts at 3 * 44 = 132.
    EXPECT_EQ(table->cellForRow(IndexPath::forRow(3))->frame(), CGRect(0, 132, 375, 44));

    table->setNeedsLayout();
    table->layoutIfNeeded();
    EXPECT_EQ(source->displayed.size(), 10u);  // rows that stay do not enter again
}

TEST_F(TableViewTest, ScrollingMovesTheViewportAndShowsOnlyTheRowsEnteringIt) {
    attach({1000});
    table->layoutIfNeeded();
    source->displayed.clear();

    // 5 * 44 = 220 shows the viewport 220 to 660, which is rows 5 to 14. Only rows 10 to 14 are
    // new.
    ASSERT_TRUE(table->simulateScroll(CGPoint{0, 5 * 44}));
    EXPECT_EQ(table->contentOffset(), (CGPoint{0, 220}));
    EXPECT_EQ(table->bounds().origin, table->contentOffset());
    EXPECT_EQ(source->displayed, rows(10, 14));
    EXPECT_EQ(table->indexPathsForVisibleRows(), rows(5, 14));

    source->displayed.clear();
    table->simulateScroll(CGPoint{0, 0});
    // Scrolling back to 0 brings rows 0 to 4 in again.
    EXPECT_EQ(source->displayed, rows(0, 4));
}

TEST_F(TableViewTest, HalfVisibleRowsAtBothEdgesCountAsInsideTheViewport) {
    attach({100});
    table->layoutIfNeeded();
    // The viewport 22 to 462 cuts row 0 (0 to 44) and row 10 (440 to 484), so 11 rows count.
    table->simulateScroll(CGPoint{0, 22});
    EXPECT_EQ(table->indexPathsForVisibleRows(), rows(0, 10));
}

TEST_F(TableViewTest, CellsLeavingTheViewportAreReusedAndKeepTheirState) {
    attach({1000});
    table->layoutIfNeeded();
    auto first = std::dynamic_pointer_cast<CountingCell>(table->cellForRow(IndexPath::forRow(0)));
    ASSERT_NE(first, nullptr);
    first->text = "kept";
    first->setUserInteractionEnabled(false);

    // An offset of 440 shows rows 10 to 19 exactly, and they take over all ten existing cells.
    table->simulateScroll(CGPoint{0, 440});  // rows 10...19 take the cells of rows 0...9
    EXPECT_EQ(CountingCell::created, 10);
    EXPECT_THAT(table->visibleCells(), Contains(std::static_pointer_cast<UITableViewCell>(first)));
    EXPECT_EQ(first->text, "kept");
    EXPECT_FALSE(first->isUserInteractionEnabled());

    // Steps of 111 points are not multiples of 44, so rows straddle both edges. At offset 551 rows
    // 12 to 22 are visible, eleven in all.
    for (int step = 1; step <= 40; ++step) table->simulateScroll(CGPoint{0, 440 + step * 111.0});
    EXPECT_LE(CountingCell::created, 11);  // one screenful, plus one while rows straddle both edges
    // Cells that leave the viewport also leave the table's subviews.
    EXPECT_EQ(table->subviews().size(), table->visibleCells().size());
}

TEST_F(TableViewTest, OnlyAReusedCellIsPreparedAndItComesBackUnselectedWithItsIdentifier) {
    attach({1000});
    table->layoutIfNeeded();
    auto first = std::dynamic_pointer_cast<CountingCell>(table->cellForRow(IndexPath::forRow(0)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->preparedCount, 0);
    EXPECT_EQ(first->reuseIdentifier(), "Row");
    // Selected so the test can see reuse clear it.
    first->setSelected(true);

    table->simulateScroll(CGPoint{0, 440});
    // Row 10 reuses this cell, so it has an index path again.
    ASSERT_EQ(table->indexPathForCell(*first).has_value(), true);
    EXPECT_EQ(first->preparedCount, 1);
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(first->reuseIdentifier(), "Row");
}

TEST_F(TableViewTest, AReloadAsksAgainAndShowsTheVisibleRowsAnew) {
    attach({50});
    table->layoutIfNeeded();
    source->rows = {3};
    source->displayed.clear();
    table->reloadData();
    // reloadData alone does not drop cells.
    EXPECT_EQ(table->visibleCells().size(), 10u);  // unchanged until the pass
    table->layoutIfNeeded();
    EXPECT_EQ(source->rowQuestions, 2);
    EXPECT_EQ(source->displayed, rows(0, 2));
    EXPECT_EQ(table->visibleCells().size(), 3u);
    // The three rows reuse cells from the first load, so no new cell is created.
    EXPECT_EQ(CountingCell::created, 10);  // the three rows reuse cells of the first load
}

TEST_F(TableViewTest, PerRowHeightsAreAskedOncePerReloadAndPlaceTheRows) {
    attach({6});
    source->heights = {100, 50};
    table->layoutIfNeeded();
    // One height question per row, asked in the pass.
    EXPECT_EQ(source->heightQuestions, 6);
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(3)), CGRect(0, 250, 375, 50));
    // Row 5 spans 400 to 450 and is cut at 440, so all six rows count. The total is 450.
    EXPECT_EQ(table->indexPathsForVisibleRows(), rows(0, 5));
    EXPECT_DOUBLE_EQ(table->contentSize().height, 450);

    table->simulateScroll(CGPoint{0, 10});
    // Scrolling does not ask the heights again.
    EXPECT_EQ(source->heightQuestions, 6);
}

TEST_F(TableViewTest, ADelegateWithoutHeightsLeavesTheRowHeightAndIsAskedOnce) {
    attach({1000});
    // With an automatic row height and no delegate answer, rows use the 95-point estimate, so row
    // 2 starts at 190.
    table->setRowHeight(UITableView::automaticDimension);
    table->setEstimatedRowHeight(95);
    table->layoutIfNeeded();
    EXPECT_EQ(source->heightQuestions, 1);
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(2)), CGRect(0, 190, 375, 95));
}

TEST_F(TableViewTest, SectionsFollowEachOther) {
    attach({2, 0, 3});
    table->layoutIfNeeded();
    EXPECT_EQ(table->numberOfSections(), 3);
    // Section 0 takes 0 to 88 and the empty section 1 takes nothing, so section 2 begins at 88.
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(0, 2)), CGRect(0, 88, 375, 44));
    EXPECT_THAT(table->indexPathsForVisibleRows(),
                ElementsAre(IndexPath::forRow(0, 0), IndexPath::forRow(1, 0), IndexPath::forRow(0, 2),
                            IndexPath::forRow(1, 2), IndexPath::forRow(2, 2)));
}

TEST_F(TableViewTest, InsertedRowsShiftTheVisibleCellsAndOnlyNewRowsAreShown) {
    attach({5});
    table->layoutIfNeeded();
    auto formerFirst = table->cellForRow(IndexPath::forRow(0));
    source->displayed.clear();

    source->rows = {7};
    // The existing cells shift down by two at once, before any pass. The pass then shows only the
    // new rows 0 and 1.
    table->insertRows({IndexPath::forRow(0), IndexPath::forRow(1)});
    EXPECT_EQ(table->cellForRow(IndexPath::forRow(2)), formerFirst);
    table->layoutIfNeeded();
    EXPECT_EQ(source->displayed, rows(0, 1));
    EXPECT_EQ(formerFirst->frame().minY(), 88);
    EXPECT_EQ(table->numberOfRows(0), 7);
}

TEST_F(TableViewTest, RowsAppendedBelowTheViewportAreNotBuilt) {
    attach({20});
    table->layoutIfNeeded();
    source->built.clear();
    source->rows = {30};
    // The new rows start at 880, below the viewport, so none are built; only the content height
    // grows.
    table->insertRows(rows(20, 29));
    table->layoutIfNeeded();
    EXPECT_THAT(source->built, IsEmpty());
    EXPECT_DOUBLE_EQ(table->contentSize().height, 30 * 44);
}

TEST_F(TableViewTest, AnInsertionWithAPendingReloadIsLeftToTheReload) {
    attach({5});
    source->rows = {8};
    // The first pass still asks the counts, so the insertion adds nothing of its own.
    table->insertRows(rows(5, 7));  // never laid out: the first pass asks the counts anyway
    table->layoutIfNeeded();
    EXPECT_EQ(table->numberOfRows(0), 8);
}

using TableViewDeathTest = TableViewTest;

TEST_F(TableViewDeathTest, AnInsertionThatDoesNotMatchTheCountsStopsTheProgram) {
    attach({5});
    table->layoutIfNeeded();
    source->rows = {6};
    // 5 rows plus 2 inserted is 7, but the source reports 6.
    EXPECT_DEATH(table->insertRows(rows(5, 6)), "Invalid update: invalid number of rows in section 0");
    // An empty insertion leaves 5 rows, not 6.
    EXPECT_DEATH(table->insertRows({}), "must be equal to the number of rows contained in that section before");
    // Row 9 lies past the 6 rows.
    EXPECT_DEATH(table->insertRows({IndexPath::forRow(9)}), "attempt to insert row 9 into section 0, but there are only 6");
    // There is no section 1.
    EXPECT_DEATH(table->insertRows({IndexPath::forRow(0, 1)}), "only 1 sections after the update");
}

TEST_F(TableViewDeathTest, DequeuingAnUnregisteredIdentifierOrReturningNoCellStopsTheProgram) {
    attach({1});
    EXPECT_DEATH(table->dequeueReusableCell("Unknown", IndexPath::forRow(0)), "unable to dequeue a cell with identifier Unknown");

    class NullSource : public UITableViewDataSource {
        int numberOfRowsInSection(UITableView&, int) override { return 1; }
        std::shared_ptr<UITableViewCell> cellForRowAt(UITableView&, const IndexPath&) override { return nullptr; }
    };
    auto nullSource = std::make_shared<NullSource>();
    table->setDataSource(nullSource);
    // The source returns nullptr for every row, so the first pass that builds a cell stops.
    EXPECT_DEATH(table->layoutIfNeeded(), "returned no cell");
}

TEST_F(TableViewTest, SelectionReachesTheDelegateOnlyForVisibleRowsThatTakeInput) {
    attach({100});
    source->noInteractionRows[IndexPath::forRow(1)] = true;
    table->layoutIfNeeded();

    // Row 1 refuses input; row 50 has no cell in the viewport.
    EXPECT_FALSE(table->simulateSelectRow(IndexPath::forRow(1)));   // skeleton-like cell
    EXPECT_FALSE(table->simulateSelectRow(IndexPath::forRow(50)));  // outside the viewport
    EXPECT_TRUE(table->simulateSelectRow(IndexPath::forRow(2)));
    EXPECT_EQ(source->selected, rows(2, 2));
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath::forRow(2));
    EXPECT_TRUE(table->cellForRow(IndexPath::forRow(2))->isSelected());

    // Both the table's input flag and allowsSelection also block selection, so only row 2 stays
    // recorded.
    table->setUserInteractionEnabled(false);
    EXPECT_FALSE(table->simulateSelectRow(IndexPath::forRow(3)));
    table->setUserInteractionEnabled(true);
    table->setAllowsSelection(false);
    EXPECT_FALSE(table->simulateSelectRow(IndexPath::forRow(3)));
    EXPECT_EQ(source->selected.size(), 1u);
}

TEST_F(TableViewTest, PlainCellsThatLeaveTheViewportAreNotKeptForReuse) {
    attach({100});
    source->plainRows[IndexPath::forRow(0)] = true;
    table->layoutIfNeeded();
    std::weak_ptr<UITableViewCell> plain = table->cellForRow(IndexPath::forRow(0));
    table->simulateScroll(CGPoint{0, 880});
    // An offset of 880 shows rows 20 to 29. The plain cell is released rather than kept for reuse.
    EXPECT_TRUE(plain.expired());
}

TEST_F(TableViewTest, TheFooterSitsBelowTheLastRowAndScrollingToTheBottomShowsTheLastRow) {
    attach({30});
    table->layoutIfNeeded();
    auto spinner = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyle::gray);
    spinner->setFrame(CGRect(0, 0, 375, 44));
    spinner->startAnimating();
    table->setTableFooterView(spinner);
    // The footer goes right below row 29, at 30 * 44 = 1320, and adds its 44 points to the
    // content.
    EXPECT_EQ(spinner->frame(), CGRect(0, 30 * 44, 375, 44));
    EXPECT_DOUBLE_EQ(table->contentSize().height, 31 * 44);

    ASSERT_TRUE(table->scrollToBottom());
    // 1364 - 440 = 924, a viewport ending at the footer's bottom with row 29 shown once.
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 31 * 44 - 440);
    EXPECT_EQ(source->lastRowShown, 1);
    EXPECT_NE(table->cellForRow(IndexPath::forRow(29)), nullptr);

    // A hidden footer still counts toward the content height.
    spinner->setHidden(true);  // a hidden footer keeps its place
    table->setNeedsLayout();
    table->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(table->contentSize().height, 31 * 44);
}

TEST_F(TableViewTest, AReloadWithFewerRowsBringsTheViewportBackIntoTheContent) {
    attach({100});
    table->layoutIfNeeded();
    ASSERT_TRUE(table->scrollToBottom());
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 100 * 44 - 440);

    source->rows = {25};  // a narrower list, still taller than the table
    table->reloadData();
    table->layoutIfNeeded();
    // The old offset 3960 lies past the new content, so it is clamped to 25 * 44 - 440 = 660.
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 25 * 44 - 440);
    EXPECT_NE(table->cellForRow(IndexPath::forRow(24)), nullptr);

    source->rows = {5};  // shorter than the table: back to the top
    table->reloadData();
    table->layoutIfNeeded();
    // 5 * 44 = 220 fits inside 440, so the offset returns to 0.
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 0);
    EXPECT_EQ(table->indexPathsForVisibleRows(), rows(0, 4));
}

TEST_F(TableViewTest, ScrollToRowPutsTheRowWhereAsked) {
    attach({100});
    table->layoutIfNeeded();
    table->scrollToRow(IndexPath::forRow(20), UITableViewScrollPosition::top);
    // Row 20 at the top means offset 20 * 44 = 880. At the bottom, its end at 924 minus 440 gives
    // 484.
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 880);
    EXPECT_NE(table->cellForRow(IndexPath::forRow(20)), nullptr);
    table->scrollToRow(IndexPath::forRow(20), UITableViewScrollPosition::bottom);
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 21 * 44 - 440);
    // Row 99 at the top would be 4356, past the largest offset of 4400 - 440 = 3960.
    table->scrollToRow(IndexPath::forRow(99), UITableViewScrollPosition::top);  // clamped to the content
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 100 * 44 - 440);
}

TEST_F(TableViewTest, SimulatedScrollingNeedsInput) {
    attach({100});
    table->layoutIfNeeded();
    // A hidden table refuses simulated scrolling and keeps its offset.
    table->setHidden(true);
    EXPECT_FALSE(table->scrollToBottom());
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 0);
}

TEST_F(TableViewTest, ThePrefetchingDataSourceHearsOfTheNextScreenfulOnce) {
    attach({25});
    table->setPrefetchDataSource(source);
    table->layoutIfNeeded();
    // The first pass shows rows 0 to 9 and prefetches the next ten. Scrolling one row reports only
    // row 20, which is new.
    EXPECT_EQ(source->prefetched, rows(10, 19));
    table->simulateScroll(CGPoint{0, 44});
    EXPECT_EQ(source->prefetched, rows(10, 20));
}

TEST_F(TableViewTest, AFixedHeightTableOfManyRowsDoesNotAskPerRow) {
    attach({10000});
    table->layoutIfNeeded();
    table->scrollToBottom();
    // A fixed-height table needs no per-row answer. Ten cells are built at the top and ten at
    // offset 439560, which shows rows 9990 to 9999.
    EXPECT_EQ(source->heightQuestions, 1);
    EXPECT_EQ(source->built.size(), 20u);
    EXPECT_EQ(table->indexPathsForVisibleRows(), rows(9990, 9999));
}

// A delegate that reloads the table while its rows are being shown ends that pass early; the
// next pass shows the new data.
TEST_F(TableViewTest, AReloadDuringThePassIsTakenUpByTheNextPass) {
    // Reloads on the first row's willDisplayCell, shrinking the list to two rows.
    class ReloadingSource : public RecordingSource {
    public:
        ReloadingSource() : RecordingSource({20}) {}
        void willDisplayCell(UITableView& table, const std::shared_ptr<UITableViewCell>& cell,
                             const IndexPath& indexPath) override {
            RecordingSource::willDisplayCell(table, cell, indexPath);
            if (!reloaded) {
                reloaded = true;
                rows = {2};
                table.reloadData();
            }
        }
        bool reloaded = false;
    };
    auto reloading = std::make_shared<ReloadingSource>();
    table->setDataSource(reloading);
    table->setDelegate(reloading);
    table->layoutIfNeeded();
    // The pass stops after row 0 and leaves the table marked for layout.
    EXPECT_EQ(reloading->displayed, rows(0, 0));
    EXPECT_TRUE(table->needsLayout());
    table->layoutIfNeeded();
    EXPECT_EQ(table->indexPathsForVisibleRows(), rows(0, 1));
    // The next pass keeps only the two cells of the new data as subviews.
    EXPECT_EQ(table->subviews().size(), 2u);
}

// In a window, the run loop's layout pass after a batch of tasks does the work of a reload.
TEST_F(TableViewTest, TheWindowsLayoutPassAfterABatchShowsTheReloadedRows) {
    // In a window, a posted task's reload is laid out by the run loop. runUntil waits up to a
    // second for the four cells.
    auto window = UIWindow::make(CGRect(0, 0, 375, 812));
    window->addSubview(table);
    attach({0});
    window->layoutIfNeeded();
    RunLoop::main().post([this] {
        source->rows = {4};
        table->reloadData();
        // Inside the batch the reload only marks the table.
        EXPECT_THAT(source->built, IsEmpty());  // nothing is asked inside the batch
    });
    ASSERT_TRUE(RunLoop::main().runUntil([this] { return table->visibleCells().size() == 4; },
                                         std::chrono::milliseconds(1000)));
    EXPECT_EQ(source->displayed, rows(0, 3));
    // Detaches the table from the window before the fixture releases it.
    table->removeFromSuperview();
}

// Cells registered from a layout file: loaded with no owner, outlets bound to the cell itself,
// woken once per new cell.
TEST(TableViewLayoutFileTest, CellsFromALayoutFileAreWokenOncePerNewCell) {
    // Lets the loader build the "CountingCell" class named in the layout file.
    LayoutLoader::registerClass<CountingCell>("CountingCell");
    auto bundle = Bundle::inMemory(
        "table-tests",
        {{"layouts/CountingCell.json",
          R"({"root": {"class": "CountingCell", "frame": [0, 0, 375, 44],
                       "subviews": [{"class": "UIView", "outlet": "badge", "frame": [8, 8, 20, 20]}]}})"}});
    // 220 points hold five 44-point rows.
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 375, 220));
    table->registerNib("CountingCell", bundle, "Row");
    auto source = std::make_shared<RecordingSource>(std::vector<int>{100});
    table->setDataSource(source);
    table->layoutIfNeeded();
    // Five screens of scrolling reuse the first cells, so an awake count of 1 shows waking happens
    // only on creation.
    for (int screen = 1; screen <= 5; ++screen) table->simulateScroll(CGPoint{0, screen * 220.0});

    ASSERT_FALSE(table->visibleCells().empty());
    for (const auto& cell : table->visibleCells()) {
        auto counting = std::dynamic_pointer_cast<CountingCell>(cell);
        ASSERT_NE(counting, nullptr);
        EXPECT_EQ(counting->awakeCount, 1);
        EXPECT_NE(counting->badge.lock(), nullptr);
        EXPECT_EQ(counting->reuseIdentifier(), "Row");
    }
}

// The table takes a layout file's owner as data source and delegate only when it adopts them.
TEST(TableViewLayoutFileTest, ConnectsOwnersThatAdoptTheProtocols) {
    // Owner adopts the table protocols through RecordingSource; PlainOwner adopts none.
    class Owner : public NibOwner, public RecordingSource, public std::enable_shared_from_this<Owner> {
    public:
        Owner() : RecordingSource({3}) {}
        std::string ownerClassName() const override { return "Owner"; }
        std::shared_ptr<NibOwner> sharedOwner() override { return shared_from_this(); }
    };
    class PlainOwner : public NibOwner, public std::enable_shared_from_this<PlainOwner> {
    public:
        std::string ownerClassName() const override { return "PlainOwner"; }
        std::shared_ptr<NibOwner> sharedOwner() override { return shared_from_this(); }
    };
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 375, 440));
    auto owner = std::make_shared<Owner>();
    EXPECT_TRUE(table->connectToOwner("dataSource", owner));
    EXPECT_TRUE(table->connectToOwner("delegate", owner));
    EXPECT_FALSE(table->connectToOwner("dataSource", std::make_shared<PlainOwner>()));
    // "footer" is not a key the table connects to an owner.
    EXPECT_FALSE(table->connectToOwner("footer", owner));
    // The count comes from Owner's three rows, which shows it was taken as data source.
    EXPECT_EQ(table->numberOfRows(0), 3);
}

}  // namespace
