/*
 * Checks AlignedCollectionViewFlowLayout on a 375-wide collection view with side insets of 16 and
 * item spacing of 8. SizedItems serves as both data source and delegate, giving each item a fixed
 * size. Frames are read back through per-item queries and rectangle queries and compared with the
 * plain flow layout's frames. The tests cover left, right, leading, trailing and justified packing
 * under both application layout directions, and top, centre and bottom alignment. Lines the layout
 * keeps between queries must match a recomputation in any query order and must be dropped after
 * changes. The layout direction is application-wide, so every path through the tests sets it back
 * to left to right.
 */
#include "quil/ui/AlignedCollectionViewFlowLayout.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewDelegateFlowLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quil {
namespace {

// Item count is the length of sizes and each item's size is read by its index. sizes is public so
// a test can change it before invalidating or reloading.
class SizedItems : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    explicit SizedItems(std::vector<CGSize> sizes) : sizes(std::move(sizes)) {}

    int numberOfItemsInSection(UICollectionView&, int) override { return static_cast<int>(sizes.size()); }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view, const IndexPath& indexPath) override {
        return view.dequeueReusableCell("Cell", indexPath);
    }
    // A plain view for each header; where it sits comes only from the layout.
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView&, const std::string&,
                                                                                const IndexPath&) override {
        return std::make_shared<UICollectionReusableView>();
    }
    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath& indexPath) override {
        return sizes[static_cast<std::size_t>(indexPath.item)];
    }

    std::vector<CGSize> sizes;
};

// Items 50, 70 and 30 wide fill the first line of a 375-wide view with insets of 16 and spacing
// of 8; the 200-wide fourth item starts the second line.
const std::vector<CGSize> lineOfThree = {{50, 40}, {70, 40}, {30, 40}, {200, 40}};

class AlignedLayoutTest : public ::testing::Test {
protected:
    // The layout direction belongs to the shared application, so a test that turns it must not
    // leave it for the next test.
    void TearDown() override {
        UIApplication::shared().setSystemLayoutDirection(UIUserInterfaceLayoutDirection::leftToRight);
    }

    // Each call replaces the fixture's view and items, releasing the previous grid. The layout is
    // given its inset and spacing before the view is built with it.
    std::shared_ptr<AlignedCollectionViewFlowLayout> makeGrid(HorizontalAlignment horizontal, VerticalAlignment vertical,
                                                             std::vector<CGSize> sizes = lineOfThree) {
        auto layout = std::make_shared<AlignedCollectionViewFlowLayout>(horizontal, vertical);
        layout->setSectionInset(UIEdgeInsets{0, 16, 0, 16});
        layout->setMinimumInteritemSpacing(8);
        view = std::make_shared<UICollectionView>(CGRect(0, 0, 375, 600), layout);
        view->registerClass<UICollectionViewCell>("Cell");
        items = std::make_shared<SizedItems>(std::move(sizes));
        view->setDataSource(items);
        view->setDelegate(items);
        return layout;
    }

    // Takes the minX of items 0 to count - 1 from one per-item query each.
    static std::vector<CGFloat> xs(AlignedCollectionViewFlowLayout& layout, int count) {
        std::vector<CGFloat> result;
        for (int item = 0; item < count; ++item)
            result.push_back(layout.layoutAttributesForItem(IndexPath::forItem(item))->frame.minX());
        return result;
    }

    std::shared_ptr<UICollectionView> view;
    std::shared_ptr<SizedItems> items;
};

TEST_F(AlignedLayoutTest, LeftPacksEachLineFromTheLeftInset) {
    // 16; 16 + 50 + 8 = 74; 74 + 70 + 8 = 152. The fourth item would end at 152 + 30 + 8 + 200 =
    // 390, past 359, so it starts the second line at 16.
    auto layout = makeGrid(HorizontalAlignment::left, VerticalAlignment::center);
    EXPECT_THAT(xs(*layout, 4), ::testing::ElementsAre(16, 74, 152, 16));
}

TEST_F(AlignedLayoutTest, RightPacksEachLineAgainstTheRightInset) {
    auto layout = makeGrid(HorizontalAlignment::right, VerticalAlignment::center);
    // 359 - 30 = 329; 329 - 8 - 70 = 251; 251 - 8 - 50 = 193; the lone fourth item ends at 359.
    EXPECT_THAT(xs(*layout, 4), ::testing::ElementsAre(193, 251, 329, 159));
}

// name is what PrintTo prints and what the instantiation uses as the test's name suffix.
struct DirectionCase {
    HorizontalAlignment alignment;
    UIUserInterfaceLayoutDirection direction;
    std::vector<CGFloat> expected;
    std::string name;
};

// gtest uses PrintTo to describe a parameter, so a failure names the case instead of dumping its
// bytes.
void PrintTo(const DirectionCase& directionCase, std::ostream* out) { *out << directionCase.name; }

class AlignedLayoutDirectionTest : public AlignedLayoutTest, public ::testing::WithParamInterface<DirectionCase> {};

// The direction is set before the grid is built. TearDown restores left to right.
TEST_P(AlignedLayoutDirectionTest, LeadingAndTrailingFollowTheApplicationsDirection) {
    UIApplication::shared().setSystemLayoutDirection(GetParam().direction);
    auto layout = makeGrid(GetParam().alignment, VerticalAlignment::center);
    EXPECT_EQ(xs(*layout, 4), GetParam().expected);
}

// The same x positions as the left and right tests above, reused as the expected results.
const std::vector<CGFloat> leftResult = {16, 74, 152, 16};
const std::vector<CGFloat> rightResult = {193, 251, 329, 159};
constexpr auto ltr = UIUserInterfaceLayoutDirection::leftToRight;
constexpr auto rtl = UIUserInterfaceLayoutDirection::rightToLeft;

// Leading and trailing swap sides with the direction, while left and right keep their side under
// right to left.
INSTANTIATE_TEST_SUITE_P(
    Directions, AlignedLayoutDirectionTest,
    ::testing::Values(DirectionCase{HorizontalAlignment::leading, ltr, leftResult, "leadingLeftToRight"},
                      DirectionCase{HorizontalAlignment::leading, rtl, rightResult, "leadingRightToLeft"},
                      DirectionCase{HorizontalAlignment::trailing, ltr, rightResult, "trailingLeftToRight"},
                      DirectionCase{HorizontalAlignment::trailing, rtl, leftResult, "trailingRightToLeft"},
                      DirectionCase{HorizontalAlignment::left, rtl, leftResult, "leftRightToLeft"},
                      DirectionCase{HorizontalAlignment::right, rtl, rightResult, "rightRightToLeft"}),
    [](const ::testing::TestParamInfo<DirectionCase>& info) { return info.param.name; });

// Two items of height 40 and 60 share one line. With centre alignment the shorter one starts at
// (60 - 40) / 2 = 10.
TEST_F(AlignedLayoutTest, TopAndBottomShareAnEdgeWithoutChangingHeights) {
    const std::vector<CGSize> mixed = {{100, 40}, {100, 60}};
    auto flow = makeGrid(HorizontalAlignment::justified, VerticalAlignment::center, mixed);
    // Justified with centre is used throughout as the unaligned reference, the frames the flow
    // layout itself gives.
    const CGRect centred = flow->layoutAttributesForItem(IndexPath::forItem(0))->frame;
    EXPECT_DOUBLE_EQ(centred.minY(), 10);  // the flow layout centres the shorter item

    auto top = makeGrid(HorizontalAlignment::justified, VerticalAlignment::top, mixed);
    auto shortTop = top->layoutAttributesForItem(IndexPath::forItem(0))->frame;
    auto tallTop = top->layoutAttributesForItem(IndexPath::forItem(1))->frame;
    EXPECT_DOUBLE_EQ(shortTop.minY(), tallTop.minY());
    EXPECT_DOUBLE_EQ(shortTop.height(), 40);
    EXPECT_DOUBLE_EQ(shortTop.minX(), centred.minX());

    auto bottom = makeGrid(HorizontalAlignment::justified, VerticalAlignment::bottom, mixed);
    auto shortBottom = bottom->layoutAttributesForItem(IndexPath::forItem(0))->frame;
    auto tallBottom = bottom->layoutAttributesForItem(IndexPath::forItem(1))->frame;
    EXPECT_DOUBLE_EQ(shortBottom.maxY(), tallBottom.maxY());
    EXPECT_DOUBLE_EQ(shortBottom.height(), 40);
    // With no header, the taller item starts at the line's top, 0, so bottom alignment puts the
    // 40-high item at 60 - 40 = 20.
    EXPECT_DOUBLE_EQ(tallBottom.minY(), 0);
}

TEST_F(AlignedLayoutTest, TheDefaultsOfALayoutFileGiveTheFlowLayoutsFrames) {
    // A layout built from a layout file defaults to justified and centre, which leaves every frame
    // as the flow layout gives it.
    auto aligned = AlignedCollectionViewFlowLayout::fromLayoutFile();
    EXPECT_EQ(aligned->horizontalAlignment(), HorizontalAlignment::justified);
    EXPECT_EQ(aligned->verticalAlignment(), VerticalAlignment::center);
    const std::vector<CGSize> sizes = {{50, 40}, {70, 60}, {30, 20}, {200, 45}, {90, 90}};
    // makeGrid only builds the view and items with these sizes here. Its left and top layout is
    // replaced by the file-built one below.
    makeGrid(HorizontalAlignment::left, VerticalAlignment::top, sizes);
    aligned->setSectionInset(UIEdgeInsets{0, 16, 0, 16});
    aligned->setMinimumInteritemSpacing(8);
    aligned->setHeaderReferenceSize(CGSize{0, 30});
    view->setCollectionViewLayout(aligned);

    const CGRect everything(0, 0, 375, 600);
    auto alignedElements = aligned->layoutAttributesForElements(everything);
    // The qualified call skips the override and returns the base flow layout's own answer for
    // comparison.
    auto flowElements = aligned->UICollectionViewFlowLayout::layoutAttributesForElements(everything);
    ASSERT_TRUE(alignedElements && flowElements);
    // One header plus five cells.
    EXPECT_EQ(alignedElements->size(), 6u);
    EXPECT_EQ(*alignedElements, *flowElements);
}

TEST_F(AlignedLayoutTest, SupplementaryViewsKeepTheFlowLayoutsFramesAndCellsAreAligned) {
    auto layout = makeGrid(HorizontalAlignment::left, VerticalAlignment::top);
    layout->setHeaderReferenceSize(CGSize{0, 30});
    auto elements = layout->layoutAttributesForElements(CGRect(0, 0, 375, 600));
    ASSERT_TRUE(elements.has_value());
    ASSERT_EQ(elements->size(), 5u);
    // The header comes first, spans the view's width and pushes the cells down by its height of
    // 30.
    EXPECT_EQ(elements->at(0).representedElementCategory(), UICollectionElementCategory::supplementaryView);
    EXPECT_EQ(elements->at(0).frame, CGRect(0, 0, 375, 30));
    EXPECT_EQ(elements->at(1).frame, CGRect(16, 30, 50, 40));
    EXPECT_EQ(elements->at(2).frame, CGRect(74, 30, 70, 40));
    EXPECT_EQ(elements->at(3).frame, CGRect(152, 30, 30, 40));
    // The flow layout's own answers are untouched.
    EXPECT_DOUBLE_EQ(layout->UICollectionViewFlowLayout::layoutAttributesForItem(IndexPath::forItem(1))->frame.minX(),
                     162.5);
}

// Cells keep their frames until a layout pass, and a changed alignment alone does not move them.
TEST_F(AlignedLayoutTest, AChangedAlignmentShowsAtTheNextLayoutPass) {
    auto layout = makeGrid(HorizontalAlignment::justified, VerticalAlignment::center);
    view->layoutIfNeeded();
    auto second = view->cellForItem(IndexPath::forItem(1));
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(second->frame().minX(), 162.5);

    layout->setHorizontalAlignment(HorizontalAlignment::left);
    // Right after the change the cell still sits where the justified layout put it.
    EXPECT_DOUBLE_EQ(second->frame().minX(), 162.5);
    view->setNeedsLayout();
    view->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(second->frame().minX(), 74);
}

TEST_F(AlignedLayoutTest, AnItemWithoutHeightKeepsTheFlowLayoutsVerticalPlace) {
    auto layout = makeGrid(HorizontalAlignment::justified, VerticalAlignment::top, {{100, 0}, {100, 60}});
    const CGRect flat = layout->layoutAttributesForItem(IndexPath::forItem(0))->frame;
    const CGRect flowFlat = layout->UICollectionViewFlowLayout::layoutAttributesForItem(IndexPath::forItem(0))->frame;
    EXPECT_EQ(flat, flowFlat);
    // The 60-high item makes the line span 0 to 60. The flat item stays on its middle, 30, under
    // top alignment too.
    EXPECT_DOUBLE_EQ(flat.minY(), 30);
}

// A lone item in a section still sits against the inset on its side: 16 on the left, 375 - 16 =
// 359 on the right.
TEST_F(AlignedLayoutTest, TheFirstAndLastItemsOfASectionAreAlwaysAtTheAxis) {
    auto left = makeGrid(HorizontalAlignment::left, VerticalAlignment::center, {{100, 40}});
    EXPECT_DOUBLE_EQ(left->layoutAttributesForItem(IndexPath::forItem(0))->frame.minX(), 16);
    auto right = makeGrid(HorizontalAlignment::right, VerticalAlignment::center, {{100, 40}});
    EXPECT_DOUBLE_EQ(right->layoutAttributesForItem(IndexPath::forItem(0))->frame.maxX(), 359);
}

// A query for a rectangle works lines out once; every cell must still land where asking for it
// alone puts it, in both directions, with a header, tags of mixed heights and rectangles that cut
// lines in half.
TEST_F(AlignedLayoutTest, ARectangleQueryPlacesEveryCellWhereTheItemQueryDoes) {
    std::vector<CGSize> tags;
    // Widths run from 40 to 129 and heights from 30 to 59.
    for (int i = 0; i < 60; ++i) tags.push_back(CGSize{40.0 + (i * 37) % 90, 30.0 + (i * 13) % 30});
    // A zero-height item, which keeps the flow layout's vertical place.
    tags[7].height = 0;
    const HorizontalAlignment horizontals[] = {HorizontalAlignment::left, HorizontalAlignment::right,
                                               HorizontalAlignment::leading, HorizontalAlignment::justified};
    const VerticalAlignment verticals[] = {VerticalAlignment::top, VerticalAlignment::center, VerticalAlignment::bottom};
    // The whole content, a band from 95 to 225 that cuts lines, and a 7-high strip at 301.
    const CGRect rects[] = {CGRect(0, 0, 375, 2000), CGRect(0, 95, 375, 130), CGRect(0, 301, 375, 7)};
    for (const auto direction : {UIUserInterfaceLayoutDirection::leftToRight, UIUserInterfaceLayoutDirection::rightToLeft}) {
        UIApplication::shared().setSystemLayoutDirection(direction);
        for (const auto horizontal : horizontals) {
            for (const auto vertical : verticals) {
                auto layout = makeGrid(horizontal, vertical, tags);
                layout->setHeaderReferenceSize(CGSize{0, 30});
                int cells = 0;
                for (const CGRect& rect : rects) {
                    // Names the combination and rectangle in every failure inside this loop.
                    SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(direction) << ", horizontal "
                                                    << static_cast<int>(horizontal) << ", vertical "
                                                    << static_cast<int>(vertical) << ", rect y " << rect.minY());
                    const auto elements = layout->layoutAttributesForElements(rect);
                    ASSERT_TRUE(elements.has_value());
                    for (const auto& element : *elements) {
                        // Headers are skipped; only cells are checked against the item query.
                        if (element.representedElementCategory() != UICollectionElementCategory::cell) continue;
                        ++cells;
                        EXPECT_EQ(element.frame, layout->layoutAttributesForItem(element.indexPath)->frame)
                            << "item " << element.indexPath.item;
                    }
                }
                // More than 60 cells over the three rectangles, so the cut rectangles returned
                // cells as well.
                EXPECT_GT(cells, 60);
            }
        }
    }
}

// MARK: kept lines against a recomputation

// Everything a grid's frames depend on.
struct GridSettings {
    // Aggregate initialisation fills horizontal, vertical, sizes and direction in this order. The
    // rest keep the fixture's 375 width, insets of 16 and spacing of 8.
    HorizontalAlignment horizontal = HorizontalAlignment::left;
    VerticalAlignment vertical = VerticalAlignment::top;
    std::vector<CGSize> sizes;
    UIUserInterfaceLayoutDirection direction = UIUserInterfaceLayoutDirection::leftToRight;
    CGFloat width = 375;
    UIEdgeInsets inset{0, 16, 0, 16};
    CGFloat interitemSpacing = 8;
    quil_platform::UICollectionViewScrollDirection scrollDirection = quil_platform::UICollectionViewScrollDirection::vertical;
};

// Keeps the layout, view and items of one grid together, independent of the fixture's members, so
// several grids can live at once.
struct Grid {
    std::shared_ptr<AlignedCollectionViewFlowLayout> layout;
    std::shared_ptr<UICollectionView> view;
    std::shared_ptr<SizedItems> items;

    explicit Grid(const GridSettings& settings)
        : layout(std::make_shared<AlignedCollectionViewFlowLayout>(settings.horizontal, settings.vertical)),
          items(std::make_shared<SizedItems>(settings.sizes)) {
        // Sets the application-wide direction as a side effect, before the view exists. It stays
        // set after the Grid is gone.
        UIApplication::shared().setSystemLayoutDirection(settings.direction);
        layout->setSectionInset(settings.inset);
        layout->setMinimumInteritemSpacing(settings.interitemSpacing);
        // Every Grid has a 30 by 30 header.
        layout->setHeaderReferenceSize(CGSize{30, 30});
        layout->setScrollDirection(settings.scrollDirection);
        view = std::make_shared<UICollectionView>(CGRect(0, 0, settings.width, 600), layout);
        view->registerClass<UICollectionViewCell>("Cell");
        view->setDataSource(items);
        view->setDelegate(items);
    }

    // Every cell's frame, from one query for the whole content.
    std::vector<CGRect> cellFrames() const {
        // Indexed by item. Any item the query leaves out keeps a default-constructed rectangle.
        std::vector<CGRect> frames(items->sizes.size());
        const CGSize content = layout->collectionViewContentSize();
        const auto elements = layout->layoutAttributesForElements(CGRect(0, 0, content.width, content.height));
        for (const auto& element : elements.value()) {
            if (element.representedElementCategory() == UICollectionElementCategory::cell)
                frames.at(static_cast<std::size_t>(element.indexPath.item)) = element.frame;
        }
        return frames;
    }
};

// The same widths and heights as the rectangle test's tags, without the zero-height item.
std::vector<CGSize> mixedTags(int count) {
    std::vector<CGSize> tags;
    for (int i = 0; i < count; ++i) tags.push_back(CGSize{40.0 + (i * 37) % 90, 30.0 + (i * 13) % 30});
    return tags;
}

// The frames the alignment asks for, worked out from a plain flow layout's frames: the flow
// layout centres every cell of a line on the line's middle, so a line is a run of cells sharing
// it; left alignment packs a line's cells in item order from the left inset, right alignment
// ends them at the right inset; top and bottom take the line's tallest extent.
std::vector<CGRect> recomputedFrames(const GridSettings& settings) {
    // Builds a throwaway justified and centre grid with the same sizes, inset, width and
    // direction, to take the flow layout's frames from it.
    GridSettings flowSettings = settings;
    flowSettings.horizontal = HorizontalAlignment::justified;
    flowSettings.vertical = VerticalAlignment::center;
    std::vector<CGRect> frames = Grid(flowSettings).cellFrames();
    const bool rightToLeft = settings.direction == UIUserInterfaceLayoutDirection::rightToLeft;
    // Packed left: left, leading in left to right, or trailing in right to left. Any other
    // alignment except justified packs right. Justified keeps the flow layout's x.
    const bool left = settings.horizontal == HorizontalAlignment::left ||
                      (settings.horizontal == HorizontalAlignment::leading && !rightToLeft) ||
                      (settings.horizontal == HorizontalAlignment::trailing && rightToLeft);
    const bool right = settings.horizontal != HorizontalAlignment::justified && !left;
    // A line is a run of consecutive items whose midY equals the first item's midY.
    for (std::size_t first = 0; first < frames.size();) {
        std::size_t end = first + 1;
        while (end < frames.size() && frames[end].midY() == frames[first].midY()) ++end;
        CGFloat top = frames[first].minY();
        CGFloat bottom = frames[first].maxY();
        // Starting at minus the spacing gives n items n - 1 gaps: 50, 70 and 30 give -8 + 58 + 78
        // + 38 = 166.
        CGFloat lineWidth = -settings.interitemSpacing;
        for (std::size_t i = first; i < end; ++i) {
            top = std::min(top, frames[i].minY());
            bottom = std::max(bottom, frames[i].maxY());
            lineWidth += frames[i].width() + settings.interitemSpacing;
        }
        // Right packing starts at 375 - 16 - 166 = 193, which matches the right test's first item.
        CGFloat x = left ? settings.inset.left : settings.width - settings.inset.right - lineWidth;
        for (std::size_t i = first; i < end; ++i) {
            if (left || right) frames[i].origin.x = x;
            x += frames[i].width() + settings.interitemSpacing;
            // Centre leaves y as the flow layout gave it; top and bottom move each item to the
            // line's extreme.
            if (settings.vertical == VerticalAlignment::top) frames[i].origin.y = top;
            if (settings.vertical == VerticalAlignment::bottom) frames[i].origin.y = bottom - frames[i].height();
        }
        first = end;
    }
    return frames;
}

struct SizesCase {
    std::string name;
    std::vector<CGSize> sizes;
};

// The cells' frames as a viewport asks for them: a screen at a time, the windows cutting lines in
// half. Cells listed more than once must agree.
std::vector<CGRect> framesScreenByScreen(Grid& grid, const std::vector<CGFloat>& tops) {
    // The -1 rectangle marks an item not yet seen, so only a second, different frame fails.
    std::vector<CGRect> frames(grid.items->sizes.size(), CGRect(-1, -1, -1, -1));
    for (const CGFloat y : tops) {
        // Each window is 600 high. Tops 250 apart make neighbouring windows overlap and cut lines
        // in different places.
        const auto elements = grid.layout->layoutAttributesForElements(CGRect(0, y, 375, 600));
        for (const auto& element : elements.value()) {
            if (element.representedElementCategory() != UICollectionElementCategory::cell) continue;
            CGRect& frame = frames.at(static_cast<std::size_t>(element.indexPath.item));
            EXPECT_TRUE(frame == CGRect(-1, -1, -1, -1) || frame == element.frame) << "item " << element.indexPath.item;
            frame = element.frame;
        }
    }
    return frames;
}

// Per-item queries in item order or in reverse, so kept lines are first worked out from either end
// of the section.
std::vector<CGRect> framesItemByItem(Grid& grid, bool fromTheLast) {
    const int count = static_cast<int>(grid.items->sizes.size());
    std::vector<CGRect> frames(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int item = fromTheLast ? count - 1 - i : i;
        frames[static_cast<std::size_t>(item)] = grid.layout->layoutAttributesForItem(IndexPath::forItem(item))->frame;
    }
    return frames;
}

// Positions are compared within 1e-9 and sizes exactly.
void expectFrames(const std::vector<CGRect>& frames, const std::vector<CGRect>& expected) {
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t item = 0; item < expected.size(); ++item) {
        EXPECT_NEAR(frames[item].minX(), expected[item].minX(), 1e-9) << "item " << item;
        EXPECT_NEAR(frames[item].minY(), expected[item].minY(), 1e-9) << "item " << item;
        EXPECT_EQ(frames[item].size, expected[item].size) << "item " << item;
    }
}

// Each grid is asked in one order from the start, so lines are worked out from whichever of their
// cells a query meets first, and later answers come from kept lines.
TEST_F(AlignedLayoutTest, KeptLinesGiveTheFramesARecomputationGives) {
    // "wider than the content" has items of 400 and of exactly 375 - 32 = 343. In "one to a line",
    // 300 + 8 + 300 exceeds 343, so each item fills a line alone.
    const std::vector<SizesCase> sizesCases = {
        {"mixed tags", mixedTags(80)},
        {"one size", std::vector<CGSize>(40, CGSize{80, 40})},
        {"wider than the content", {{120, 40}, {400, 50}, {60, 30}, {60, 60}, {343, 20}, {30, 30}}},
        {"one to a line", std::vector<CGSize>(12, CGSize{300, 44})},
    };
    const HorizontalAlignment horizontals[] = {HorizontalAlignment::left, HorizontalAlignment::right,
                                               HorizontalAlignment::leading, HorizontalAlignment::trailing,
                                               HorizontalAlignment::justified};
    const VerticalAlignment verticals[] = {VerticalAlignment::top, VerticalAlignment::center, VerticalAlignment::bottom};
    for (const auto& sizesCase : sizesCases) {
        for (const auto direction : {UIUserInterfaceLayoutDirection::leftToRight, UIUserInterfaceLayoutDirection::rightToLeft}) {
            for (const auto horizontal : horizontals) {
                for (const auto vertical : verticals) {
                    SCOPED_TRACE(testing::Message() << sizesCase.name << ", direction " << static_cast<int>(direction)
                                                    << ", horizontal " << static_cast<int>(horizontal) << ", vertical "
                                                    << static_cast<int>(vertical));
                    // The rest of the settings keep their defaults.
                    const GridSettings settings{horizontal, vertical, sizesCase.sizes, direction};
                    const std::vector<CGRect> expected = recomputedFrames(settings);
                    std::vector<CGFloat> down;
                    // A throwaway Grid gives the content height. The window tops run from 0 in
                    // steps of 250 below it.
                    for (CGFloat y = 0; y < Grid(settings).layout->collectionViewContentSize().height; y += 250) down.push_back(y);
                    std::vector<CGFloat> downThenUp = down;
                    downThenUp.insert(downThenUp.end(), down.rbegin(), down.rend());
                    // Three window orders: down then back up, up from the end, and a reversed copy
                    // of the tops.
                    const std::vector<CGFloat> up(down.rbegin(), down.rend());
                    {
                        SCOPED_TRACE("screens down, then up");
                        // Each order gets its own Grid, so no kept lines carry over from another
                        // order.
                        Grid grid(settings);
                        expectFrames(framesScreenByScreen(grid, downThenUp), expected);
                    }
                    {
                        SCOPED_TRACE("screens up from the end");
                        Grid grid(settings);
                        expectFrames(framesScreenByScreen(grid, up), expected);
                    }
                    for (const bool fromTheLast : {false, true}) {
                        SCOPED_TRACE(fromTheLast ? "items from the last" : "items from the first");
                        Grid grid(settings);
                        expectFrames(framesItemByItem(grid, fromTheLast), expected);
                    }
                }
            }
        }
    }
}

struct ChangeCase {
    std::string name;
    GridSettings before;
    // Changes the settings, and the live grid the way a host would.
    std::function<void(GridSettings&, Grid&)> change;
};

// After any change that moves cells, a grid whose lines were kept answers as one built afresh.
TEST_F(AlignedLayoutTest, KeptLinesAreDroppedWhenTheirFramesChange) {
    // Forty mixed tags, packed left and aligned to the bottom.
    const GridSettings tags{HorizontalAlignment::left, VerticalAlignment::bottom, mixedTags(40)};
    GridSettings leadingTags = tags;
    leadingTags.horizontal = HorizontalAlignment::leading;
    GridSettings justifiedTags = tags;
    justifiedTags.horizontal = HorizontalAlignment::justified;
    GridSettings sidewaysLeadingTags = leadingTags;
    sidewaysLeadingTags.scrollDirection = quil_platform::UICollectionViewScrollDirection::horizontal;
    // Only the settings and the application's direction change. The layout is not invalidated
    // here, so the test expects it to notice the new direction by itself.
    const auto toRightToLeft = [](GridSettings& settings, Grid&) {
        settings.direction = UIUserInterfaceLayoutDirection::rightToLeft;
        UIApplication::shared().setSystemLayoutDirection(settings.direction);
    };
    const std::vector<ChangeCase> cases = {
        {"new sizes, then invalidated", tags,
         [](GridSettings& settings, Grid& grid) {
             std::reverse(settings.sizes.begin(), settings.sizes.end());
             grid.items->sizes = settings.sizes;
             grid.layout->invalidateLayout();
         }},
        {"fewer items, then reloaded", tags,
         [](GridSettings& settings, Grid& grid) {
             settings.sizes.erase(settings.sizes.begin(), settings.sizes.begin() + 3);
             grid.items->sizes = settings.sizes;
             grid.view->reloadData();
         }},
        {"new section inset", tags,
         [](GridSettings& settings, Grid& grid) {
             settings.inset = UIEdgeInsets{0, 40, 0, 4};
             grid.layout->setSectionInset(settings.inset);
         }},
        {"new spacing", tags,
         [](GridSettings& settings, Grid& grid) {
             settings.interitemSpacing = 2;
             grid.layout->setMinimumInteritemSpacing(settings.interitemSpacing);
         }},
        {"narrower view", tags,
         [](GridSettings& settings, Grid& grid) {
             settings.width = 320;
             grid.view->setFrame(CGRect(0, 0, settings.width, 600));
         }},
        {"new horizontal alignment", tags,
         [](GridSettings& settings, Grid& grid) {
             settings.horizontal = HorizontalAlignment::right;
             grid.layout->setHorizontalAlignment(settings.horizontal);
         }},
        {"new vertical alignment", tags,
         [](GridSettings& settings, Grid& grid) {
             settings.vertical = VerticalAlignment::top;
             grid.layout->setVerticalAlignment(settings.vertical);
         }},
        {"leading, direction turned", leadingTags, toRightToLeft},
        {"justified, direction turned", justifiedTags, toRightToLeft},
        {"leading, scrolling sideways, direction turned", sidewaysLeadingTags, toRightToLeft},
    };
    for (const auto& changeCase : cases) {
        SCOPED_TRACE(changeCase.name);
        GridSettings settings = changeCase.before;
        Grid grid(settings);
        // Taking the frames before the change makes the grid keep its lines first.
        const std::vector<CGRect> before = grid.cellFrames();
        changeCase.change(settings, grid);
        const std::vector<CGRect> after = grid.cellFrames();
        // A grid built afresh from the changed settings gives the frames the kept grid must now
        // match.
        const std::vector<CGRect> fresh = Grid(settings).cellFrames();
        // Guards each case against being a change that moves nothing.
        EXPECT_NE(fresh, before) << "the change must move cells";
        EXPECT_EQ(after, fresh);
        // Both Grid and toRightToLeft set the application-wide direction, so it is reset before
        // the next case.
        UIApplication::shared().setSystemLayoutDirection(UIUserInterfaceLayoutDirection::leftToRight);
    }
}

// With no collection view, the item query returns no value and the rectangle query an empty list.
TEST(AlignedLayoutWithoutViewTest, AnswersNothingAndDoesNotFail) {
    AlignedCollectionViewFlowLayout layout(HorizontalAlignment::right, VerticalAlignment::bottom);
    EXPECT_FALSE(layout.layoutAttributesForItem(IndexPath::forItem(0)).has_value());
    EXPECT_TRUE(layout.layoutAttributesForElements(CGRect(0, 0, 100, 100))->empty());
}

TEST(AlignedLayoutFileTest, LayoutFilesCanNameTheLayout) {
    // Registering lets a layout file name the class as the value of collectionViewLayout.
    AlignedCollectionViewFlowLayout::registerWithLoader();
    auto view = std::make_shared<UICollectionView>(CGRect(0, 0, 375, 600));
    ASSERT_TRUE(view->setValueForKey("collectionViewLayout", LayoutValue("AlignedCollectionViewFlowLayout")));
    // The key path reaches through the view to the layout it just built.
    ASSERT_TRUE(view->setValueForKey("layout.minimumInteritemSpacing", LayoutValue(4)));
    auto layout = std::dynamic_pointer_cast<AlignedCollectionViewFlowLayout>(view->collectionViewLayout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->horizontalAlignment(), HorizontalAlignment::justified);
    EXPECT_DOUBLE_EQ(layout->minimumInteritemSpacing(), 4);
}

}  // namespace
}  // namespace quil
