/*
 * Tests a drop-down list anchored to a view inside a container on a screen-sized root. It covers
 * where the list opens relative to the anchor, picking a row, row colours, refusing to show
 * without a live anchor in a hierarchy, and how new items reset the selection. The fixture builds
 * the hierarchy and sets three items before each test.
 */
#include "platform/uikit/UILabel.h"
#include "platform/widgets/DropDown.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace quil_platform;

namespace {

class DropDownTest : public testing::Test {
protected:
    void SetUp() override {
        screen_->addSubview(container_);
        container_->addSubview(anchor_);
        dropDown_->setAnchorView(anchor_);
        dropDown_->setDataSource({"Cairo", "Giza", "Alexandria"});
    }

    // The container sits 100 points down the root, so for anchorY 50 the anchor's frame in root
    // coordinates starts at y = 150.
    std::shared_ptr<UIView> screen_ = std::make_shared<UIView>(CGRect(0, 0, 375, 812));
    std::shared_ptr<UIView> container_ = std::make_shared<UIView>(CGRect(0, 100, 375, 600));
    std::shared_ptr<UIView> anchor_ = std::make_shared<UIView>(CGRect(20, 50, 300, 40));
    std::shared_ptr<DropDown> dropDown_ = std::make_shared<DropDown>();
};

TEST_F(DropDownTest, OpensBelowOrAboveItsAnchorOverTheRootView) {
    struct Case {
        DropDown::Direction direction;
        CGFloat anchorY;
        CGFloat expectedY;  // in the root view
    };
    // Three rows of 44 points make the list 132 high. With anchorY 560 the anchor spans 660 to 700
    // in the root, and 700 + 132 passes the 812-high root, so any opens above at 660 - 132 = 528.
    const Case cases[] = {
        {DropDown::Direction::bottom, 50, 190},   // 100 + 50 + 40
        {DropDown::Direction::top, 50, 18},       // 100 + 50 - 3 * 44
        {DropDown::Direction::any, 50, 190},      // room below
        {DropDown::Direction::any, 560, 528},     // no room below: 100 + 560 - 132
        {DropDown::Direction::bottom, 560, 700},  // forced below
    };
    for (const auto& c : cases) {
        anchor_->setFrame(CGRect(20, c.anchorY, 300, 40));
        dropDown_->setDirection(c.direction);
        ASSERT_TRUE(dropDown_->show());
        EXPECT_EQ(dropDown_->superview(), screen_);
        EXPECT_EQ(dropDown_->frame(), CGRect(20, c.expectedY, 300, 132)) << "anchor y " << c.anchorY;
        dropDown_->hide();
    }
}

TEST_F(DropDownTest, PickingARowSelectsItHidesTheListAndRunsTheAction) {
    std::vector<std::pair<int, std::string>> picked;
    dropDown_->selectionAction = [&picked](int index, const std::string& item) { picked.emplace_back(index, item); };
    EXPECT_FALSE(dropDown_->simulatePick(1)) << "a hidden list cannot be picked from";
    ASSERT_TRUE(dropDown_->show());
    EXPECT_EQ(dropDown_->rows().size(), 3u);
    // Index 3 is past the three rows, so the pick fails and the list stays open.
    EXPECT_FALSE(dropDown_->simulatePick(3));
    EXPECT_TRUE(dropDown_->isVisible());
    EXPECT_TRUE(dropDown_->simulatePick(1));
    EXPECT_FALSE(dropDown_->isVisible());
    EXPECT_EQ(dropDown_->superview(), nullptr);
    EXPECT_EQ(dropDown_->selectedItem(), "Giza");
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], std::make_pair(1, std::string("Giza")));
}

TEST_F(DropDownTest, RowsShowTheSelectionColours) {
    dropDown_->setTextColor(UIColor::black());
    dropDown_->setSelectedTextColor(UIColor::white());
    dropDown_->setSelectionBackgroundColor(UIColor::rgb255(42, 52, 115));
    dropDown_->selectRow(2);
    ASSERT_TRUE(dropDown_->show());
    EXPECT_EQ(dropDown_->rows()[0]->textColor(), UIColor::black());
    // An unselected row has no background colour at all, not a clear one.
    EXPECT_EQ(dropDown_->rows()[0]->backgroundColor(), std::nullopt);
    EXPECT_EQ(dropDown_->rows()[2]->textColor(), UIColor::white());
    EXPECT_EQ(dropDown_->rows()[2]->backgroundColor(), UIColor::rgb255(42, 52, 115));
    EXPECT_EQ(dropDown_->rows()[2]->text(), "Alexandria");
}

TEST_F(DropDownTest, CannotShowWithoutALiveAnchorInAHierarchy) {
    auto lonely = std::make_shared<UIView>();
    dropDown_->setAnchorView(lonely);
    EXPECT_FALSE(dropDown_->show());
    dropDown_->setAnchorView(anchor_);
    anchor_->removeFromSuperview();
    // With the anchor out of the hierarchy and the fixture's reference dropped, show still fails.
    anchor_.reset();
    EXPECT_FALSE(dropDown_->show());
    EXPECT_FALSE(dropDown_->isVisible());
}

TEST_F(DropDownTest, NewItemsClearTheSelection) {
    dropDown_->selectRow(0);
    dropDown_->setDataSource({"Only"});
    EXPECT_EQ(dropDown_->indexForSelectedRow(), std::nullopt);
    // Selecting an index past the single item leaves nothing selected.
    dropDown_->selectRow(5);
    EXPECT_EQ(dropDown_->selectedItem(), std::nullopt);
}

}  // namespace
