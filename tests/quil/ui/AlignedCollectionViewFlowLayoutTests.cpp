#include "quil/ui/AlignedCollectionViewFlowLayout.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewDelegateFlowLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quil {
namespace {

class SizedItems : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    explicit SizedItems(std::vector<CGSize> sizes) : sizes(std::move(sizes)) {}

    int numberOfItemsInSection(UICollectionView&, int) override { return static_cast<int>(sizes.size()); }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view, const IndexPath& indexPath) override {
        return view.dequeueReusableCell("Cell", indexPath);
    }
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
    void TearDown() override {
        UIApplication::shared().setSystemLayoutDirection(UIUserInterfaceLayoutDirection::leftToRight);
    }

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
    auto layout = makeGrid(HorizontalAlignment::left, VerticalAlignment::center);
    EXPECT_THAT(xs(*layout, 4), ::testing::ElementsAre(16, 74, 152, 16));
}

TEST_F(AlignedLayoutTest, RightPacksEachLineAgainstTheRightInset) {
    auto layout = makeGrid(HorizontalAlignment::right, VerticalAlignment::center);
    // 359 - 30 = 329; 329 - 8 - 70 = 251; 251 - 8 - 50 = 193; the lone fourth item ends at 359.
    EXPECT_THAT(xs(*layout, 4), ::testing::ElementsAre(193, 251, 329, 159));
}

struct DirectionCase {
    HorizontalAlignment alignment;
    UIUserInterfaceLayoutDirection direction;
    std::vector<CGFloat> expected;
    std::string name;
};

void PrintTo(const DirectionCase& directionCase, std::ostream* out) { *out << directionCase.name; }

class AlignedLayoutDirectionTest : public AlignedLayoutTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(AlignedLayoutDirectionTest, LeadingAndTrailingFollowTheApplicationsDirection) {
    UIApplication::shared().setSystemLayoutDirection(GetParam().direction);
    auto layout = makeGrid(GetParam().alignment, VerticalAlignment::center);
    EXPECT_EQ(xs(*layout, 4), GetParam().expected);
}

const std::vector<CGFloat> leftResult = {16, 74, 152, 16};
const std::vector<CGFloat> rightResult = {193, 251, 329, 159};
constexpr auto ltr = UIUserInterfaceLayoutDirection::leftToRight;
constexpr auto rtl = UIUserInterfaceLayoutDirection::rightToLeft;

INSTANTIATE_TEST_SUITE_P(
    Directions, AlignedLayoutDirectionTest,
    ::testing::Values(DirectionCase{HorizontalAlignment::leading, ltr, leftResult, "leadingLeftToRight"},
                      DirectionCase{HorizontalAlignment::leading, rtl, rightResult, "leadingRightToLeft"},
                      DirectionCase{HorizontalAlignment::trailing, ltr, rightResult, "trailingLeftToRight"},
                      DirectionCase{HorizontalAlignment::trailing, rtl, leftResult, "trailingRightToLeft"},
                      DirectionCase{HorizontalAlignment::left, rtl, leftResult, "leftRightToLeft"},
                      DirectionCase{HorizontalAlignment::right, rtl, rightResult, "rightRightToLeft"}),
    [](const ::testing::TestParamInfo<DirectionCase>& info) { return info.param.name; });

TEST_F(AlignedLayoutTest, TopAndBottomShareAnEdgeWithoutChangingHeights) {
    const std::vector<CGSize> mixed = {{100, 40}, {100, 60}};
    auto flow = makeGrid(HorizontalAlignment::justified, VerticalAlignment::center, mixed);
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
    EXPECT_DOUBLE_EQ(tallBottom.minY(), 0);
}

TEST_F(AlignedLayoutTest, TheDefaultsOfALayoutFileGiveTheFlowLayoutsFrames) {
    auto aligned = AlignedCollectionViewFlowLayout::fromLayoutFile();
    EXPECT_EQ(aligned->horizontalAlignment(), HorizontalAlignment::justified);
    EXPECT_EQ(aligned->verticalAlignment(), VerticalAlignment::center);
    const std::vector<CGSize> sizes = {{50, 40}, {70, 60}, {30, 20}, {200, 45}, {90, 90}};
    makeGrid(HorizontalAlignment::left, VerticalAlignment::top, sizes);
    aligned->setSectionInset(UIEdgeInsets{0, 16, 0, 16});
    aligned->setMinimumInteritemSpacing(8);
    aligned->setHeaderReferenceSize(CGSize{0, 30});
    view->setCollectionViewLayout(aligned);

    const CGRect everything(0, 0, 375, 600);
    auto alignedElements = aligned->layoutAttributesForElements(everything);
    auto flowElements = aligned->UICollectionViewFlowLayout::layoutAttributesForElements(everything);
    ASSERT_TRUE(alignedElements && flowElements);
    EXPECT_EQ(alignedElements->size(), 6u);
    EXPECT_EQ(*alignedElements, *flowElements);
}

TEST_F(AlignedLayoutTest, SupplementaryViewsKeepTheFlowLayoutsFramesAndCellsAreAligned) {
    auto layout = makeGrid(HorizontalAlignment::left, VerticalAlignment::top);
    layout->setHeaderReferenceSize(CGSize{0, 30});
    auto elements = layout->layoutAttributesForElements(CGRect(0, 0, 375, 600));
    ASSERT_TRUE(elements.has_value());
    ASSERT_EQ(elements->size(), 5u);
    EXPECT_EQ(elements->at(0).representedElementCategory(), UICollectionElementCategory::supplementaryView);
    EXPECT_EQ(elements->at(0).frame, CGRect(0, 0, 375, 30));
    EXPECT_EQ(elements->at(1).frame, CGRect(16, 30, 50, 40));
    EXPECT_EQ(elements->at(2).frame, CGRect(74, 30, 70, 40));
    EXPECT_EQ(elements->at(3).frame, CGRect(152, 30, 30, 40));
    // The flow layout's own answers are untouched.
    EXPECT_DOUBLE_EQ(layout->UICollectionViewFlowLayout::layoutAttributesForItem(IndexPath::forItem(1))->frame.minX(),
                     162.5);
}

TEST_F(AlignedLayoutTest, AChangedAlignmentShowsAtTheNextLayoutPass) {
    auto layout = makeGrid(HorizontalAlignment::justified, VerticalAlignment::center);
    view->layoutIfNeeded();
    auto second = view->cellForItem(IndexPath::forItem(1));
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(second->frame().minX(), 162.5);

    layout->setHorizontalAlignment(HorizontalAlignment::left);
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
    EXPECT_DOUBLE_EQ(flat.minY(), 30);
}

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
    for (int i = 0; i < 60; ++i) tags.push_back(CGSize{40.0 + (i * 37) % 90, 30.0 + (i * 13) % 30});
    tags[7].height = 0;
    const HorizontalAlignment horizontals[] = {HorizontalAlignment::left, HorizontalAlignment::right,
                                               HorizontalAlignment::leading, HorizontalAlignment::justified};
    const VerticalAlignment verticals[] = {VerticalAlignment::top, VerticalAlignment::center, VerticalAlignment::bottom};
    const CGRect rects[] = {CGRect(0, 0, 375, 2000), CGRect(0, 95, 375, 130), CGRect(0, 301, 375, 7)};
    for (const auto direction : {UIUserInterfaceLayoutDirection::leftToRight, UIUserInterfaceLayoutDirection::rightToLeft}) {
        UIApplication::shared().setSystemLayoutDirection(direction);
        for (const auto horizontal : horizontals) {
            for (const auto vertical : verticals) {
                auto layout = makeGrid(horizontal, vertical, tags);
                layout->setHeaderReferenceSize(CGSize{0, 30});
                int cells = 0;
                for (const CGRect& rect : rects) {
                    SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(direction) << ", horizontal "
                                                    << static_cast<int>(horizontal) << ", vertical "
                                                    << static_cast<int>(vertical) << ", rect y " << rect.minY());
                    const auto elements = layout->layoutAttributesForElements(rect);
                    ASSERT_TRUE(elements.has_value());
                    for (const auto& element : *elements) {
                        if (element.representedElementCategory() != UICollectionElementCategory::cell) continue;
                        ++cells;
                        EXPECT_EQ(element.frame, layout->layoutAttributesForItem(element.indexPath)->frame)
                            << "item " << element.indexPath.item;
                    }
                }
                EXPECT_GT(cells, 60);
            }
        }
    }
}

TEST(AlignedLayoutWithoutViewTest, AnswersNothingAndDoesNotFail) {
    AlignedCollectionViewFlowLayout layout(HorizontalAlignment::right, VerticalAlignment::bottom);
    EXPECT_FALSE(layout.layoutAttributesForItem(IndexPath::forItem(0)).has_value());
    EXPECT_TRUE(layout.layoutAttributesForElements(CGRect(0, 0, 100, 100))->empty());
}

TEST(AlignedLayoutFileTest, LayoutFilesCanNameTheLayout) {
    AlignedCollectionViewFlowLayout::registerWithLoader();
    auto view = std::make_shared<UICollectionView>(CGRect(0, 0, 375, 600));
    ASSERT_TRUE(view->setValueForKey("collectionViewLayout", LayoutValue("AlignedCollectionViewFlowLayout")));
    ASSERT_TRUE(view->setValueForKey("layout.minimumInteritemSpacing", LayoutValue(4)));
    auto layout = std::dynamic_pointer_cast<AlignedCollectionViewFlowLayout>(view->collectionViewLayout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->horizontalAlignment(), HorizontalAlignment::justified);
    EXPECT_DOUBLE_EQ(layout->minimumInteritemSpacing(), 4);
}

}  // namespace
}  // namespace quil
