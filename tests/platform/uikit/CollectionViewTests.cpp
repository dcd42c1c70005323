/*
 * These tests drive UICollectionView with a flow layout against recording data sources and
 * delegates. They check when the data source is asked, which items get cells and frames, and how
 * cells are reused while scrolling. They also cover selection, insertion, resizing and horizontal
 * scrolling. reloadData only marks the view, so every check of cells follows layoutIfNeeded or a
 * simulated scroll. Later tests nest horizontal strips in table rows and load a collection view
 * from an in-memory layout file.
 */
#include "platform/foundation/Bundle.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewDelegateFlowLayout.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"
#include "platform/uikit/UITableView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// created counts constructions across all instances and is reset in SetUp, which gives reuse tests
// an upper bound on new cells. awakeCount counts awakeFromNib calls per instance, which proves
// nib-loaded cells wake only once.
class CountingItem : public UICollectionViewCell {
public:
    CountingItem() { ++created; }
    std::string className() const override { return "CountingItem"; }
    void awakeFromNib() override { ++awakeCount; }
    static inline int created = 0;
    int awakeCount = 0;
};

class SectionHeader : public UICollectionReusableView {
public:
    std::string className() const override { return "SectionHeader"; }
};

// One object serves as both data source and flow-layout delegate, and its vectors log callbacks in
// call order. items[s] is the item count of section s. It is read without a bounds check, so every
// section index asked must be below items.size().
class RecordingGrid : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    explicit RecordingGrid(std::vector<int> items) : items(std::move(items)) {}

    int numberOfSections(UICollectionView&) override { return static_cast<int>(items.size()); }
    int numberOfItemsInSection(UICollectionView&, int section) override {
        ++countQuestions;
        return items[static_cast<std::size_t>(section)];
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view, const IndexPath& indexPath) override {
        built.push_back(indexPath);
        // "Item" is registered in the fixture. The death test shows that any unregistered
        // identifier aborts.
        auto cell = view.dequeueReusableCell("Item", indexPath);
        // A cell with input disabled stays visible but cannot be selected.
        if (noInteraction.count(indexPath) != 0) cell->setUserInteractionEnabled(false);
        return cell;
    }
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& view,
                                                                                const std::string& kind,
                                                                                const IndexPath& indexPath) override {
        headers.push_back(indexPath.section);
        return view.dequeueReusableSupplementaryView(kind, "Header", indexPath);
    }
    std::optional<CGSize> sizeForItemAt(UICollectionView& view, UICollectionViewLayout&, const IndexPath&) override {
        // Returning nullopt makes the layout use its own itemSize. With columns = 2 in a 300-wide
        // view, every item is 150 by 100.
        if (!columns) return std::nullopt;
        return CGSize{view.frame().width() / *columns, 100};
    }
    void willDisplayCell(UICollectionView&, const std::shared_ptr<UICollectionViewCell>&, const IndexPath& indexPath) override {
        displayed.push_back(indexPath);
    }
    void didSelectItemAt(UICollectionView&, const IndexPath& indexPath) override { selected.push_back(indexPath); }

    std::vector<int> items;
    std::optional<int> columns;
    std::set<IndexPath> noInteraction;
    int countQuestions = 0;
    std::vector<IndexPath> built;
    std::vector<IndexPath> displayed;
    std::vector<IndexPath> selected;
    std::vector<int> headers;
};

// Both ends are included: items(0, 8) yields nine paths, items 0 through 8 of the section.
std::vector<IndexPath> items(int first, int last, int section = 0) {
    std::vector<IndexPath> paths;
    for (int item = first; item <= last; ++item) paths.push_back(IndexPath::forItem(item, section));
    return paths;
}

// A 300 x 300 grid of 100 x 100 items, three to a line with no spacing: nine fill the viewport.
class CollectionViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        CountingItem::created = 0;
        layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->setItemSize(CGSize{100, 100});
        layout->setMinimumInteritemSpacing(0);
        layout->setMinimumLineSpacing(0);
        // The view is built with the layout, and the first test checks that the layout's
        // collectionView link points back to this view.
        view = std::make_shared<UICollectionView>(CGRect(0, 0, 300, 300), layout);
        view->registerClass<CountingItem>("Item");
        view->registerSupplementaryClass(UICollectionView::elementKindSectionHeader, "Header",
                                         [] { return std::make_shared<SectionHeader>(); });
    }

    void attach(std::vector<int> itemCounts) {
        // Each call replaces the grid, and the new grid starts with empty logs.
        grid = std::make_shared<RecordingGrid>(std::move(itemCounts));
        view->setDataSource(grid);
        view->setDelegate(grid);
    }

    std::shared_ptr<UICollectionViewFlowLayout> layout;
    std::shared_ptr<UICollectionView> view;
    std::shared_ptr<RecordingGrid> grid;
};

TEST_F(CollectionViewTest, ReloadOnlyMarksAndTheLayoutPassBuildsTheViewport) {
    attach({300});
    view->reloadData();
    // Marking for reload asks nothing. The single layout pass asks for the count once and builds
    // only the 3 by 3 viewport.
    EXPECT_EQ(grid->countQuestions, 0);
    view->layoutIfNeeded();
    EXPECT_EQ(grid->countQuestions, 1);
    EXPECT_EQ(grid->built, items(0, 8));
    EXPECT_EQ(grid->displayed, items(0, 8));
    EXPECT_EQ(view->cellForItem(IndexPath::forItem(4))->frame(), CGRect(100, 100, 100, 100));
    EXPECT_EQ(view->cellForItem(IndexPath::forItem(9)), nullptr);
    // 300 items at three per line make 100 lines of 100 points, so the content is 10000 high.
    EXPECT_EQ(view->contentSize(), (CGSize{300, 100 * 100}));
    EXPECT_EQ(view->collectionViewLayout()->collectionView(), view);
}

TEST_F(CollectionViewTest, AReloadWithFewerItemsBringsTheViewportBackIntoTheContent) {
    attach({300});
    view->layoutIfNeeded();
    ASSERT_TRUE(view->scrollToBottom());
    // The bottom offset is the content height minus the view height: 10000 - 300 = 9700.
    EXPECT_DOUBLE_EQ(view->contentOffset().y, 100 * 100 - 300);

    grid->items = {6};  // two lines: shorter than the view
    view->reloadData();
    view->layoutIfNeeded();
    // Six items fill two lines, 200 points in all, which is shorter than the 300-point view. The
    // offset is therefore clamped back to 0.
    EXPECT_DOUBLE_EQ(view->contentOffset().y, 0);
    EXPECT_EQ(view->indexPathsForVisibleItems(), items(0, 5));
}

TEST_F(CollectionViewTest, ScrollingShowsEnteringItemsOnceAndReusesCells) {
    attach({300});
    view->layoutIfNeeded();
    grid->displayed.clear();
    view->simulateScroll(CGPoint{0, 100});
    EXPECT_EQ(grid->displayed, items(9, 11));
    EXPECT_EQ(view->indexPathsForVisibleItems(), items(3, 11));

    for (int line = 2; line < 90; line += 2) view->simulateScroll(CGPoint{0, line * 100.0 + 50});
    EXPECT_LE(CountingItem::created, 12);
    // Cells that left the viewport are not kept as subviews.
    EXPECT_EQ(view->subviews().size(), view->visibleCells().size());
}

TEST_F(CollectionViewTest, AReloadShowsTheVisibleItemsAnew) {
    attach({30});
    view->layoutIfNeeded();
    grid->displayed.clear();
    grid->items = {2};
    view->reloadData();
    view->layoutIfNeeded();
    // After a reload the remaining visible items are displayed again, even though cells for them
    // already existed.
    EXPECT_EQ(grid->displayed, items(0, 1));
    EXPECT_EQ(view->visibleCells().size(), 2u);
    // The nine cells from the first pass are reused, so no cell is created.
    EXPECT_EQ(CountingItem::created, 9);
}

TEST_F(CollectionViewTest, SectionHeadersAreAskedOnlyInsideTheViewport) {
    layout->setHeaderReferenceSize(CGSize{0, 50});
    attach({3, 3, 3, 3, 3, 3, 3, 3});
    view->layoutIfNeeded();
    // Each section is a 50-point header plus one 100-point line. Sections 0 and 1 fill 0 to 300,
    // and section 2 starts at y = 300, outside the viewport, so its header is never asked for.
    EXPECT_THAT(grid->headers, ElementsAre(0, 1));  // each section is 150 high
    auto header = view->supplementaryView(UICollectionView::elementKindSectionHeader, IndexPath::forItem(0, 1));
    ASSERT_NE(header, nullptr);
    // Headers span the full view width, so section 1's header sits at y = 150 and is 300 wide and
    // 50 high.
    EXPECT_EQ(header->frame(), CGRect(0, 150, 300, 50));
    EXPECT_NE(std::dynamic_pointer_cast<SectionHeader>(header), nullptr);
}

TEST_F(CollectionViewTest, SelectionNeedsAVisibleCellThatTakesInput) {
    attach({30});
    grid->noInteraction = {IndexPath::forItem(0)};
    view->layoutIfNeeded();
    EXPECT_FALSE(view->simulateSelectItem(IndexPath::forItem(0)));
    EXPECT_FALSE(view->simulateSelectItem(IndexPath::forItem(20)));
    EXPECT_TRUE(view->simulateSelectItem(IndexPath::forItem(1)));
    EXPECT_EQ(grid->selected, items(1, 1));
    EXPECT_TRUE(view->cellForItem(IndexPath::forItem(1))->isSelected());
    EXPECT_THAT(view->indexPathsForSelectedItems(), ElementsAre(IndexPath::forItem(1)));
    view->setHidden(true);
    // A hidden view rejects every selection, even for an item whose cell is visible.
    EXPECT_FALSE(view->simulateSelectItem(IndexPath::forItem(2)));
}

TEST_F(CollectionViewTest, InsertedItemsKeepTheVisibleCellsAndShowOnlyNewOnes) {
    attach({4});
    view->layoutIfNeeded();
    auto formerFirst = view->cellForItem(IndexPath::forItem(0));
    grid->displayed.clear();
    grid->items = {5};
    // The data source must already report 5 items before the insert, because four old plus one
    // inserted must equal the new count.
    view->insertItems({IndexPath::forItem(0)});
    view->layoutIfNeeded();
    // The old first cell moves to index 1 and keeps its identity. Its frame shifts one column to x
    // = 100, and only the new item 0 is displayed.
    EXPECT_EQ(view->cellForItem(IndexPath::forItem(1)), formerFirst);
    EXPECT_EQ(formerFirst->frame(), CGRect(100, 0, 100, 100));
    EXPECT_EQ(grid->displayed, items(0, 0));
}

using CollectionViewDeathTest = CollectionViewTest;

TEST_F(CollectionViewDeathTest, AnInsertionThatDoesNotMatchTheCountsStopsTheProgram) {
    attach({4});
    view->layoutIfNeeded();
    // The data source still reports 4 items while the insert expects 5, so the counts disagree and
    // the program stops.
    EXPECT_DEATH(view->insertItems({IndexPath::forItem(4)}), "Invalid update: invalid number of items in section 0");
    EXPECT_DEATH(view->dequeueReusableCell("Unknown", IndexPath::forItem(0)), "with identifier Unknown");
}

TEST_F(CollectionViewTest, AHorizontalStripScrollsAlongX) {
    layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
    layout->setItemSize(CGSize{170, 256});
    layout->setMinimumLineSpacing(10);
    view->setFrame(CGRect(0, 0, 375, 300));
    attach({5});
    view->layoutIfNeeded();
    // In a horizontal flow, items are centred across the 300-point height: (300 - 256) / 2 = 22.
    // Item 1 starts after one item and one gap: 170 + 10 = 180.
    EXPECT_EQ(view->cellForItem(IndexPath::forItem(1))->frame(), CGRect(180, 22, 170, 256));
    // Item 2 spans 360 to 530 and overlaps the 375-wide viewport. Item 3 starts at 540, outside
    // it.
    EXPECT_EQ(view->indexPathsForVisibleItems(), items(0, 2));
    EXPECT_EQ(view->contentSize(), (CGSize{5 * 170 + 4 * 10, 300}));
    grid->displayed.clear();
    view->scrollToItem(IndexPath::forItem(4), UICollectionViewScrollPosition::right);
    // Aligning item 4 to the right edge puts the viewport's right edge at the content end: 890 -
    // 375 = 515.
    EXPECT_DOUBLE_EQ(view->contentOffset().x, 890 - 375);
    // At offset 515, item 2 (360 to 530) is still visible from before. So only items 3 and 4 count
    // as newly displayed.
    EXPECT_EQ(grid->displayed, items(3, 4));
}

TEST_F(CollectionViewTest, TheFlowLayoutDelegateSizesTheItems) {
    attach({6});
    grid->columns = 2;
    // The reload comes after setting columns, so the first layout pass already uses the delegate's
    // sizes.
    view->reloadData();
    view->layoutIfNeeded();
    EXPECT_EQ(view->cellForItem(IndexPath::forItem(3))->frame(), CGRect(150, 100, 150, 100));
}

TEST_F(CollectionViewTest, ANewSizeLaysTheItemsOutAgain) {
    attach({6});
    view->layoutIfNeeded();
    view->setFrame(CGRect(0, 0, 200, 300));
    view->layoutIfNeeded();
    EXPECT_EQ(view->cellForItem(IndexPath::forItem(1))->frame(), CGRect(100, 0, 100, 100));
    EXPECT_EQ(view->cellForItem(IndexPath::forItem(2))->frame(), CGRect(0, 100, 100, 100));
}

// Rows that each hold a horizontal strip of cards, wired when the row is about to be shown: the
// strips are filled in the same layout pass as the table.
class StripRow : public UITableViewCell {
public:
    std::shared_ptr<UICollectionView> strip() {
        // The strip is created on first use and then kept with the row. A reused row carries its
        // old strip, which willDisplayCell wires again.
        if (!strip_) {
            auto layout = std::make_shared<UICollectionViewFlowLayout>();
            layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
            layout->setItemSize(CGSize{170, 256});
            strip_ = std::make_shared<UICollectionView>(CGRect(0, 0, 375, 300), layout);
            strip_->registerClass<CountingItem>("Card");
            addSubview(strip_);
        }
        return strip_;
    }

private:
    std::shared_ptr<UICollectionView> strip_;
};

class StripScreen : public UITableViewDataSource,
                    public UITableViewDelegate,
                    public UICollectionViewDataSource,
                    public UICollectionViewDelegate,
                    public std::enable_shared_from_this<StripScreen> {
public:
    // Both delegates name their display callback willDisplayCell: keep the strip's one visible.
    using UICollectionViewDelegate::willDisplayCell;

    int numberOfRowsInSection(UITableView&, int) override { return 10; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& indexPath) override {
        return table.dequeueReusableCell("Row", indexPath);
    }
    std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath&) override { return 300; }
    void willDisplayCell(UITableView&, const std::shared_ptr<UITableViewCell>& cell, const IndexPath& indexPath) override {
        // The static cast relies on "Row" being registered as StripRow.
        auto strip = std::static_pointer_cast<StripRow>(cell)->strip();
        // shared_from_this requires the screen to be owned by a shared_ptr, as the test does with
        // make_shared.
        strip->setDelegate(shared_from_this());
        // The tag carries the row index, so each card's tag is row * 100 + item. Row 1, item 2
        // gives 102.
        strip->setTag(indexPath.row());
        strip->setDataSource(shared_from_this());
        // The reload only marks the strip, and its cells are built in the same layout pass as the
        // table.
        strip->reloadData();
    }
    int numberOfItemsInSection(UICollectionView& strip, int) override {
        askedTags.push_back(strip.tag());
        return 5;
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& strip, const IndexPath& indexPath) override {
        auto card = strip.dequeueReusableCell("Card", indexPath);
        card->setTag(strip.tag() * 100 + indexPath.item);
        return card;
    }
    void didSelectItemAt(UICollectionView& strip, const IndexPath& indexPath) override {
        selected.push_back(strip.tag() * 100 + indexPath.item);
    }

    std::vector<int> askedTags;
    std::vector<int> selected;
};

TEST(StripsInRowsTest, StripsAreWiredAndFilledInTheTablesLayoutPass) {
    auto screen = std::make_shared<StripScreen>();
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 375, 812));
    table->registerClass<StripRow>("Row");
    table->setDataSource(screen);
    table->setDelegate(screen);
    table->layoutIfNeeded();

    // The table is 812 high with 300-point rows, so rows 0 to 2 (0 to 900) are visible. Each of
    // their strips is asked for its count exactly once.
    EXPECT_THAT(screen->askedTags, ElementsAre(0, 1, 2));
    auto secondStrip = std::static_pointer_cast<StripRow>(table->cellForRow(IndexPath::forRow(1)))->strip();
    // Cards 170 wide reach past 375 by the third one, so three are visible.
    ASSERT_EQ(secondStrip->visibleCells().size(), 3u);  // 170-wide cards in a 375-wide strip
    EXPECT_EQ(secondStrip->cellForItem(IndexPath::forItem(2))->tag(), 102);
    EXPECT_TRUE(secondStrip->simulateSelectItem(IndexPath::forItem(2)));
    EXPECT_THAT(screen->selected, ElementsAre(102));

    // A row scrolled into view reuses a row that left it and is re-wired for its own index.
    table->simulateScroll(CGPoint{0, 900});
    auto fourth = std::static_pointer_cast<StripRow>(table->cellForRow(IndexPath::forRow(4)));
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->strip()->tag(), 4);
    EXPECT_EQ(fourth->strip()->cellForItem(IndexPath::forItem(0))->tag(), 400);
}

TEST(CollectionViewLayoutFileTest, LayoutFilesNameTheLayoutAndItsSettingsAndCellsWakeOnce) {
    // The class is registered by name, so a layout file's "class" entry can create a CountingItem.
    LayoutLoader::registerClass<CountingItem>("CountingItem");
    auto bundle = Bundle::inMemory(
        "collection-tests",
        {{"layouts/Grid.json",
          R"({"root": {"class": "UICollectionView", "frame": [0, 0, 200, 200],
                       "attributes": [["collectionViewLayout", "UICollectionViewFlowLayout"],
                                      ["layout.itemSize", [100, 100]],
                                      ["layout.minimumInteritemSpacing", 0],
                                      ["layout.minimumLineSpacing", 0]]}})"},
         {"layouts/CountingItem.json", R"({"root": {"class": "CountingItem", "frame": [0, 0, 100, 100]}})"}});
    // The cast yields null when the root is not a collection view, and the ASSERT then ends the
    // test before any dereference.
    auto view = std::dynamic_pointer_cast<UICollectionView>(LayoutLoader::load("Grid", bundle, nullptr));
    ASSERT_NE(view, nullptr);
    auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(view->collectionViewLayout());
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->itemSize(), (CGSize{100, 100}));

    view->registerNib("CountingItem", bundle, "Item");
    auto grid = std::make_shared<RecordingGrid>(std::vector<int>{40});
    view->setDataSource(grid);
    view->layoutIfNeeded();
    // The 200 by 200 view holds two 100-point lines of two items, so each whole-line offset shows
    // exactly four cells. Each visible cell must have woken once, which proves that reused cells
    // loaded from the nib are not woken again.
    for (int line = 1; line < 10; ++line) view->simulateScroll(CGPoint{0, line * 100.0});
    ASSERT_EQ(view->visibleCells().size(), 4u);
    for (const auto& cell : view->visibleCells())
        EXPECT_EQ(std::dynamic_pointer_cast<CountingItem>(cell)->awakeCount, 1);
}

}  // namespace
