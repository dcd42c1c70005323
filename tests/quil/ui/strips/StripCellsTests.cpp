/*
 * Checks the strip row and card cells as the layout loader builds them. registerSamples registers
 * the toolkit's classes and two sample subclasses once per process. loadRow then builds a row from
 * a JSON layout whose outlets name its title label, view-all button and horizontal strip. The row
 * tests read its skeleton state, view-all title and cell reference, and check that
 * setCollectionView tags the strip before the strip next asks its data source for a count. The
 * card test checks how a proposed layout frame comes back adjusted.
 */
#include "quil/ui/strips/ProviderCardCell.h"
#include "quil/ui/strips/ProviderStripRowCell.h"

#include "quil/ui/ToolkitClasses.h"

#include "platform/uikit/CALayer.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewDataSource.h"
#include "platform/uikit/UICollectionViewLayoutAttributes.h"
#include "platform/uikit/UILabel.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

namespace quil {
namespace {

// A row whose cards are the catalogue's cells, which the library's bundle holds.
class SampleRow : public ProviderStripRowCell {
public:
    // "ServicesCell" is the cell reference the row keeps, read back as cellRef in the first test.
    SampleRow() : ProviderStripRowCell("ServicesCell") {}
    // Must match the name registered with the loader and the layout's "class".
    std::string className() const override { return "SampleRow"; }
};

class SampleCard : public ProviderCardCell {
public:
    // "carAvatar" comes back through avatarName in the card test.
    SampleCard() : ProviderCardCell("carAvatar") {}
    std::string className() const override { return "SampleCard"; }
};

void registerSamples() {
    // call_once lets every test call this while the classes are registered a single time.
    static std::once_flag once;
    std::call_once(once, [] {
        ToolkitClasses::registerAll();
        LayoutLoader::registerClass<SampleRow>("SampleRow");
        LayoutLoader::registerClass<SampleCard>("SampleCard");
    });
}

std::shared_ptr<SampleRow> loadRow() {
    registerSamples();
    // The root's class and the outlet names must match SampleRow and the row's outlets. Otherwise
    // the cast yields null, which the first test asserts against.
    return std::dynamic_pointer_cast<SampleRow>(LayoutLoader::loadFromText(R"({"class": "SampleRow",
        "root": {"class": "SampleRow", "frame": [0, 0, 375, 300], "subviews": [
          {"class": "UILabel", "frame": [16, 8, 250, 24], "outlet": "subName"},
          {"class": "UIButton", "frame": [280, 8, 80, 24], "outlet": "subCatBtnOutlet"},
          {"class": "UICollectionView", "frame": [0, 40, 375, 260], "outlet": "subCatCollectionView",
           "attributes": [["collectionViewLayout", "UICollectionViewFlowLayout"],
                          ["layout.scrollDirection", "horizontal"]]}]}})",
                                                                            "SampleRow", nullptr));
}

// Notes the strip's tag each time the strip asks for its count.
class TagRecorder : public UICollectionViewDataSource {
public:
    // Records the strip's tag on each count request and reports no items.
    int numberOfItemsInSection(UICollectionView& collectionView, int) override {
        tagsSeen.push_back(collectionView.tag());
        return 0;
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView&, const IndexPath&) override {
        return std::make_shared<UICollectionViewCell>();
    }
    std::vector<int> tagsSeen;
};

TEST(ProviderStripRowCell, LoadsAsAClippedPlaceholderWithTheUnderlinedViewAllTitle) {
    auto row = loadRow();
    ASSERT_NE(row, nullptr);
    // A freshly loaded row is a skeleton that takes no touches and clips to its bounds.
    EXPECT_TRUE(isSkeletonActive(*row));
    EXPECT_FALSE(row->isUserInteractionEnabled());
    EXPECT_TRUE(row->layer()->masksToBounds);
    const auto title = row->subCatBtnOutlet.lock()->attributedTitle(UIControlState::normal);
    ASSERT_TRUE(title.has_value());
    // No host string for the key: the key itself shows.
    EXPECT_EQ(*title, (UIButton::AttributedTitle{"view.all", UIColor::rgb255(248, 158, 81), 1}));
    EXPECT_EQ(row->cellRef, "ServicesCell");

    // Hiding the skeleton gives the row its touches back.
    row->hideSkeletonView();
    EXPECT_FALSE(isSkeletonActive(*row));
    EXPECT_TRUE(row->isUserInteractionEnabled());
    row->setServiceName("Car wash");
    EXPECT_EQ(row->subName.lock()->text(), "Car wash");
}

TEST(ProviderStripRowCell, TagsTheStripBeforeItsFirstCountSoAReusedRowAsksForItsNewRow) {
    auto row = loadRow();
    auto strip = row->subCatCollectionView.lock();
    auto recorder = std::make_shared<TagRecorder>();
    // The same recorder gets two tags. The strip must carry each new tag by its next layout, or
    // the second count request would still see 4.
    row->setCollectionView(std::static_pointer_cast<UICollectionViewDataSource>(recorder), 4);
    strip->layoutIfNeeded();
    row->setCollectionView(std::static_pointer_cast<UICollectionViewDataSource>(recorder), 7);
    strip->layoutIfNeeded();
    EXPECT_EQ(strip->tag(), 7);
    EXPECT_EQ(strip->dataSource(), recorder);
    // 4 then 7 shows each tag was set before the strip's count request that followed it.
    EXPECT_EQ(recorder->tagsSeen, (std::vector<int>{4, 7}));
}

TEST(ProviderCardCell, PrefersItsProposedFrameWithTheHeightRoundedUp) {
    registerSamples();
    auto card = std::make_shared<SampleCard>();
    UICollectionViewLayoutAttributes proposed;
    // The height 255.2 is rounded up to 256, while the origin and the width come back unchanged.
    proposed.frame = CGRect(12, 3, 170, 255.2);
    const auto preferred = card->preferredLayoutAttributesFitting(proposed);
    EXPECT_EQ(preferred.frame.origin.x, 12);
    EXPECT_EQ(preferred.frame.origin.y, 3);
    EXPECT_EQ(preferred.frame.width(), 170);
    EXPECT_EQ(preferred.frame.height(), 256);
    EXPECT_EQ(card->avatarName(), "carAvatar");
}

}  // namespace
}  // namespace quil
