/*
 * Checks how UICollectionViewFlowLayout places items and headers and sizes its content for a
 * UICollectionView. SizedItems serves as both data source and flow delegate, answering counts and
 * sizes from nested vectors plus an optional section inset. Grid connects it and a fresh layout to
 * a view of a given size and reads frames back through layoutAttributesForItem. The line cases fix
 * the filling rule: items fill a line up to the content width, leftover space goes between the
 * items of a line, a lone item is centred, and items are centred across the line's depth.
 */
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewDelegateFlowLayout.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

// Items of given sizes in one or more sections; cells are never built here.
class SizedItems : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    explicit SizedItems(std::vector<std::vector<CGSize>> sections) : sections(std::move(sections)) {}

    int numberOfSections(UICollectionView&) override { return static_cast<int>(sections.size()); }
    // No bounds check: section must be below the count given by numberOfSections.
    int numberOfItemsInSection(UICollectionView&, int section) override {
        return static_cast<int>(sections[static_cast<std::size_t>(section)].size());
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView&, const IndexPath&) override {
        return std::make_shared<UICollectionViewCell>();
    }
    // Answers each item's size from the nested vectors, indexed by section and then item.
    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath& indexPath) override {
        return sections[static_cast<std::size_t>(indexPath.section)][static_cast<std::size_t>(indexPath.item)];
    }
    // Stays nullopt unless a test sets it. The line cases set the inset on the layout instead, and
    // TheDelegateInsetOverridesTheProperty sets it here to show that the delegate's value wins.
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) override {
        return sectionInset;
    }

    std::vector<std::vector<CGSize>> sections;
    std::optional<UIEdgeInsets> sectionInset;
};

struct Grid {
    // A default member initializer runs before the constructor body, so the layout exists when the
    // view is built with it.
    std::shared_ptr<UICollectionViewFlowLayout> layout = std::make_shared<UICollectionViewFlowLayout>();
    std::shared_ptr<UICollectionView> view;
    std::shared_ptr<SizedItems> items;

    // The view gets shared pointers to items, which Grid keeps alive as long as the view.
    Grid(CGSize viewSize, std::vector<std::vector<CGSize>> sections) {
        view = std::make_shared<UICollectionView>(CGRect(CGPoint(), viewSize), layout);
        items = std::make_shared<SizedItems>(std::move(sections));
        view->setDataSource(items);
        view->setDelegate(items);
    }

    // Gives (-1, -1, -1, -1) when the layout has no attributes, a frame no case expects, so a
    // missing item fails the comparison instead of crashing on a dereference.
    CGRect frame(int item, int section = 0) {
        auto attributes = layout->layoutAttributesForItem(IndexPath::forItem(item, section));
        return attributes ? attributes->frame : CGRect(-1, -1, -1, -1);
    }
};

std::vector<std::vector<CGSize>> oneSection(std::vector<CGSize> sizes) { return {std::move(sizes)}; }

// One line-filling case: sizes in a view, with insets and spacing, and the frames expected.
struct LineCase {
    std::string name;
    UICollectionViewScrollDirection direction;
    CGSize viewSize;
    UIEdgeInsets inset;
    CGFloat interitemSpacing;
    CGFloat lineSpacing;
    std::vector<CGSize> sizes;
    // Expected frames; origins are compared with floating-point tolerance and sizes exactly.
    std::vector<CGRect> frames;
};

void PrintTo(const LineCase& lineCase, std::ostream* out) { *out << lineCase.name; }

class FlowLayoutLineTest : public ::testing::TestWithParam<LineCase> {};

// The properties are set after the view exists, so the frames read here also depend on setters
// causing a new layout, which ReloadAndPropertyChangesRecomputeTheLayout checks separately.
TEST_P(FlowLayoutLineTest, PlacesEveryItem) {
    const LineCase& c = GetParam();
    Grid grid(c.viewSize, oneSection(c.sizes));
    grid.layout->setScrollDirection(c.direction);
    grid.layout->setSectionInset(c.inset);
    grid.layout->setMinimumInteritemSpacing(c.interitemSpacing);
    grid.layout->setMinimumLineSpacing(c.lineSpacing);
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        const CGRect frame = grid.frame(static_cast<int>(i));
        EXPECT_DOUBLE_EQ(frame.minX(), c.frames[i].minX()) << "item " << i;
        EXPECT_DOUBLE_EQ(frame.minY(), c.frames[i].minY()) << "item " << i;
        EXPECT_EQ(frame.size, c.frames[i].size) << "item " << i;
    }
}

constexpr auto vertical = UICollectionViewScrollDirection::vertical;
constexpr auto horizontal = UICollectionViewScrollDirection::horizontal;

INSTANTIATE_TEST_SUITE_P(
    Lines, FlowLayoutLineTest,
    ::testing::Values(
        // 3 x 100 + 2 x 10 fits 375, a fourth does not: the line is justified, extra space between.
        LineCase{"justified", vertical, {375, 600}, {}, 10, 10,
                 {{100, 100}, {100, 100}, {100, 100}, {100, 100}},
                 {{0, 0, 100, 100}, {137.5, 0, 100, 100}, {275, 0, 100, 100}, {137.5, 110, 100, 100}}},
        // A lone item is centred in the content width.
        LineCase{"single centred", vertical, {375, 600}, {0, 16, 0, 16}, 10, 10, {{200, 50}}, {{87.5, 0, 200, 50}}},
        // Insets narrow the content: the last item ends at 375 - 16.
        LineCase{"insets", vertical, {375, 600}, {8, 16, 0, 16}, 8, 10,
                 {{50, 30}, {70, 30}, {30, 30}},
                 {{16, 8, 50, 30}, {162.5, 8, 70, 30}, {329, 8, 30, 30}}},
        // The line is as tall as its tallest item; the others are centred in it.
        LineCase{"vertical centring", vertical, {375, 600}, {}, 10, 20,
                 {{100, 40}, {100, 60}, {300, 10}},
                 {{0, 10, 100, 40}, {275, 0, 100, 60}, {37.5, 80, 300, 10}}},
        // Exactly filling the width still fits.
        LineCase{"exact fit", vertical, {300, 600}, {}, 0, 0,
                 {{100, 10}, {100, 10}, {100, 10}, {100, 10}},
                 {{0, 0, 100, 10}, {100, 0, 100, 10}, {200, 0, 100, 10}, {100, 10, 100, 10}}},
        // Wider than the content: alone on its line, at the left inset.
        LineCase{"too wide", vertical, {300, 600}, {0, 10, 0, 10}, 10, 10, {{400, 20}, {50, 20}},
                 {{10, 0, 400, 20}, {125, 30, 50, 20}}},
        // Horizontal scrolling swaps the axes: columns fill the height, are justified along it,
        // and narrower items are centred across the column.
        LineCase{"horizontal columns", horizontal, {600, 300}, {}, 10, 10,
                 {{100, 100}, {100, 100}, {100, 100}, {60, 100}},
                 {{0, 0, 100, 100}, {0, 200, 100, 100}, {110, 0, 100, 100}, {130, 200, 60, 100}}},
        LineCase{"horizontal strip", horizontal, {375, 300}, {0, 8, 0, 8}, 10, 10,
                 {{170, 256}, {170, 256}},
                 {{8, 22, 170, 256}, {188, 22, 170, 256}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
        // gtest test names may not contain spaces, so each space becomes an underscore.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(FlowLayoutTest, DefaultsAndItemSizeWithoutADelegate) {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    EXPECT_EQ(layout->itemSize(), (CGSize{50, 50}));
    EXPECT_DOUBLE_EQ(layout->minimumLineSpacing(), 10);
    EXPECT_DOUBLE_EQ(layout->minimumInteritemSpacing(), 10);
    EXPECT_EQ(layout->sectionInset(), UIEdgeInsets());
    EXPECT_EQ(layout->scrollDirection(), UICollectionViewScrollDirection::vertical);

    // A data source without a section count; the expectations below treat it as a single section
    // of seven items, sized by the default itemSize since there is no delegate.
    class Counts : public UICollectionViewDataSource {
        int numberOfItemsInSection(UICollectionView&, int) override { return 7; }
        std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView&, const IndexPath&) override {
            return std::make_shared<UICollectionViewCell>();
        }
    };
    auto view = std::make_shared<UICollectionView>(CGRect(0, 0, 170, 400), layout);
    auto counts = std::make_shared<Counts>();
    view->setDataSource(counts);
    // 50 + 10 + 50 + 10 + 50 = 170: three to a line, 60 apart.
    EXPECT_EQ(layout->layoutAttributesForItem(IndexPath::forItem(4))->frame, CGRect(60, 60, 50, 50));
    // Seven items at three per line take three lines of 3, 3 and 1.
    EXPECT_EQ(layout->collectionViewContentSize(), (CGSize{170, 50 * 3 + 10 * 2}));
}

// Section 0 is header 0–40, top inset to 45, one line of two items to 145, and bottom inset to
// 150. Section 1's header therefore runs 150–190 at the full view width, its lone item starts at
// 190 + 5 = 195, centred at x 100, and the content ends at 295 + 5 = 300.
TEST(FlowLayoutTest, HeadersComeBeforeTheInsetsOfTheirSection) {
    Grid grid({300, 800}, {{{100, 100}, {100, 100}}, {{100, 100}}});
    grid.layout->setHeaderReferenceSize(CGSize{0, 40});
    grid.layout->setSectionInset(UIEdgeInsets{5, 0, 5, 0});
    auto header = grid.layout->layoutAttributesForSupplementaryView(UICollectionView::elementKindSectionHeader,
                                                                    IndexPath::forItem(0, 1));
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->frame, CGRect(0, 150, 300, 40));
    EXPECT_EQ(header->representedElementCategory(), UICollectionElementCategory::supplementaryView);
    EXPECT_EQ(header->representedElementKind(), std::string(UICollectionView::elementKindSectionHeader));
    EXPECT_EQ(grid.frame(0, 1), CGRect(100, 195, 100, 100));
    EXPECT_EQ(grid.layout->collectionViewContentSize(), (CGSize{300, 300}));
}

// The delegate's zero inset replaces the property's top inset of 50, so the lone item sits at y 0,
// centred at x 100.
TEST(FlowLayoutTest, TheDelegateInsetOverridesTheProperty) {
    Grid grid({300, 800}, oneSection({{100, 100}}));
    grid.layout->setSectionInset(UIEdgeInsets{50, 0, 0, 0});
    grid.items->sectionInset = UIEdgeInsets{0, 0, 0, 0};
    EXPECT_EQ(grid.frame(0), CGRect(100, 0, 100, 100));
}

TEST(FlowLayoutTest, ElementsInARectAreThoseWhoseFramesIntersectIt) {
    Grid grid({300, 800}, oneSection(std::vector<CGSize>(30, CGSize{100, 100})));
    grid.layout->setMinimumInteritemSpacing(0);
    grid.layout->setMinimumLineSpacing(0);
    grid.layout->setHeaderReferenceSize(CGSize{0, 20});

    auto elements = grid.layout->layoutAttributesForElements(CGRect(0, 220, 300, 200));
    ASSERT_TRUE(elements.has_value());
    std::vector<int> found;
    for (const auto& attributes : *elements) {
        EXPECT_EQ(attributes.representedElementCategory(), UICollectionElementCategory::cell);
        found.push_back(attributes.indexPath.item);
    }
    // Lines at 20, 120, 220, 320, 420: the line ending at 220 and the one starting at 420 only touch.
    EXPECT_THAT(found, ::testing::ElementsAre(6, 7, 8, 9, 10, 11));

    // A 50 by 30 rect at the origin crosses the header (0–20) and only item 0 of the first line,
    // since item 1 starts at x 100; the header is listed first.
    auto top = grid.layout->layoutAttributesForElements(CGRect(0, 0, 50, 30));
    ASSERT_EQ(top->size(), 2u);
    EXPECT_EQ(top->at(0).representedElementCategory(), UICollectionElementCategory::supplementaryView);
    EXPECT_EQ(top->at(1).indexPath, IndexPath::forItem(0));
}

// Editing a returned copy leaves the layout's own frame unchanged. setCenter moves the origin and
// keeps the size: a centre of (1, 1) with size 100 gives origin 1 − 50 = −49 on each axis.
TEST(FlowLayoutTest, AnswersAreIndependentCopies) {
    Grid grid({300, 800}, oneSection({{100, 100}}));
    auto first = grid.layout->layoutAttributesForItem(IndexPath::forItem(0));
    first->frame.origin.x = 999;
    first->setCenter(CGPoint{1, 1});
    EXPECT_EQ(grid.frame(0), CGRect(100, 0, 100, 100));
    EXPECT_EQ(first->size(), (CGSize{100, 100}));
    EXPECT_EQ(first->frame.origin, (CGPoint{-49, -49}));
}

// Index paths beyond the item or section count give nullopt. A layout never attached to a view
// answers an empty element list, no item and a zero content size.
TEST(FlowLayoutTest, NothingOutsideTheCountsOrWithoutACollectionView) {
    Grid grid({300, 800}, oneSection({{100, 100}}));
    EXPECT_FALSE(grid.layout->layoutAttributesForItem(IndexPath::forItem(1)).has_value());
    EXPECT_FALSE(grid.layout->layoutAttributesForItem(IndexPath::forItem(0, 1)).has_value());

    UICollectionViewFlowLayout alone;
    EXPECT_TRUE(alone.layoutAttributesForElements(CGRect(0, 0, 1000, 1000))->empty());
    EXPECT_FALSE(alone.layoutAttributesForItem(IndexPath::forItem(0)).has_value());
    EXPECT_EQ(alone.collectionViewContentSize(), CGSize());
}

// After reloadData with two items, the lone centred item becomes one of a justified pair at x 0
// and 200. A later inset change moves item 1 to y 10 with no further reload.
TEST(FlowLayoutTest, ReloadAndPropertyChangesRecomputeTheLayout) {
    Grid grid({300, 800}, oneSection({{100, 100}}));
    EXPECT_EQ(grid.frame(0), CGRect(100, 0, 100, 100));
    grid.items->sections = oneSection({{100, 100}, {100, 100}});
    grid.view->reloadData();
    EXPECT_EQ(grid.frame(0), CGRect(0, 0, 100, 100));
    grid.layout->setSectionInset(UIEdgeInsets{10, 0, 0, 0});
    EXPECT_EQ(grid.frame(1), CGRect(200, 10, 100, 100));
}

}  // namespace
