/*
 * Tests the selected-tab underline and the flat look for UISegmentedControl. The underline is a
 * subview tagged 1, found by scanning subviews. Adding places it 3 points high with its top one
 * point above the control's bottom edge, one segment wide, and moving animates it to another
 * segment in 0.1 seconds. removeBorder swaps in flat background and divider images from
 * getColoredRectImageWith, which fills an image at the screen scale.
 */
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UISegmentedControl.h"
#include "quil/ui/SegmentedControlUnderline.h"
#include "quil/ui/ToolkitColors.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quil {
namespace {

std::shared_ptr<UISegmentedControl> tabs(std::vector<std::string> titles, CGFloat width = 375, CGFloat height = 40) {
    auto control = std::make_shared<UISegmentedControl>(titles);
    control->setFrame(CGRect(0, 0, width, height));
    return control;
}

// Only subviews are searched, so a control tagged 1 itself never matches; returns null when no
// underline exists.
std::shared_ptr<UIView> underline(UISegmentedControl& control) {
    for (const auto& subview : control.subviews())
        if (subview->tag() == 1) return subview;
    return nullptr;
}

TEST(TabUnderline, PositionsOnATwoTabControl375Wide) {
    struct Case {
        int addedAt;
        CGFloat addedX;
        int movedTo;
        CGFloat movedX;
    };
    // Two segments on 375 points are 187.5 wide each; adding at index 1 truncates the x to 187,
    // while moving uses the exact 187.5.
    const Case cases[] = {{1, 187, 1, 187.5}, {0, 0, 0, 0}, {0, 0, 1, 187.5}, {1, 187, 0, 0}};
    for (const auto& c : cases) {
        auto control = tabs({"About", "Branches"});
        addUnderlineForSelectedSegment(*control, c.addedAt);
        auto line = underline(*control);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->frame(), CGRect(c.addedX, 39, 187.5, 3)) << "added at " << c.addedAt;
        EXPECT_EQ(line->backgroundColor(), ToolkitColors::textBlue);
        changeUnderlinePosition(*control, c.movedTo);
        EXPECT_EQ(line->frame(), CGRect(c.movedX, 39, 187.5, 3)) << "moved to " << c.movedTo;
        EXPECT_DOUBLE_EQ(UIView::lastAnimationDuration(), 0.1);
    }
}

TEST(TabUnderline, ThreeTabsTruncateOnlyWhenAdding) {
    auto control = tabs({"A", "B", "C"}, 320);
    addUnderlineForSelectedSegment(*control, 2);
    auto line = underline(*control);
    ASSERT_NE(line, nullptr);
    // The x on adding is the truncated segment width times the index: 320 / 3 is 106.67, cut to
    // 106, and times 2 gives 212, while the width itself stays exact.
    EXPECT_EQ(line->frame().minX(), 212);
    EXPECT_DOUBLE_EQ(line->frame().width(), 320.0 / 3);
    changeUnderlinePosition(*control, 2);
    // Moving multiplies the exact width, giving about 213.33.
    EXPECT_DOUBLE_EQ(line->frame().minX(), 320.0 / 3 * 2);
}

TEST(TabUnderline, EachAddAddsOneMoreUnderline) {
    auto control = tabs({"A", "B"});
    addUnderlineForSelectedSegment(*control, 0);
    addUnderlineForSelectedSegment(*control, 1);
    // No existing underline is reused, so each call adds another subview.
    EXPECT_EQ(control->subviews().size(), 2u);
}

TEST(TabUnderline, MovingWithoutUnderlineOrSegmentsChangesNothing) {
    auto control = tabs({"A", "B"});
    // The control's own tag is 1, yet with no subviews, moving finds nothing and leaves the
    // control untouched.
    control->setTag(1);
    changeUnderlinePosition(*control, 1);
    EXPECT_EQ(control->frame(), CGRect(0, 0, 375, 40)) << "the control itself is never taken for the underline";
    EXPECT_TRUE(control->subviews().empty());

    auto empty = tabs({});
    // With no segments, nothing is added and no background image is set.
    addUnderlineForSelectedSegment(*empty, 0);
    changeUnderlinePosition(*empty, 0);
    EXPECT_TRUE(empty->subviews().empty());
    EXPECT_EQ(empty->backgroundImage(UIControlState::normal, UIBarMetrics::default_), nullptr);
}

TEST(TabUnderline, RemoveBorderFlattensTheLook) {
    auto control = tabs({"A", "B"}, 300, 44);
    removeBorder(*control);
    // All three states get a white image the size of the control, and the divider is one point
    // wide at full height.
    for (UIControlState state : {UIControlState::normal, UIControlState::selected, UIControlState::highlighted}) {
        auto image = control->backgroundImage(state, UIBarMetrics::default_);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), (CGSize{300, 44}));
        EXPECT_EQ(image->cgImage()->fillColor(), UIColor::white().cgColor());
    }
    auto divider = control->dividerImage(UIControlState::selected, UIControlState::normal, UIBarMetrics::default_);
    ASSERT_NE(divider, nullptr);
    EXPECT_EQ(divider->size(), (CGSize{1, 44}));
    EXPECT_EQ(control->titleTextAttributes(UIControlState::normal)->foregroundColor, UIColor::gray());
    EXPECT_EQ(control->titleTextAttributes(UIControlState::selected)->foregroundColor, ToolkitColors::textBlue);
}

TEST(ColoredRectImage, FillsTheSizeAtTheScreenScaleAndIsEmptyWithoutArea) {
    auto image = getColoredRectImageWith(UIColor::red().cgColor(), CGSize{10, 2});
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CGSize{10, 2}));
    // The screen scale in the test environment is 3.
    EXPECT_EQ(image->scale(), 3);
    // A zero or negative side gives a non-null but empty image.
    for (CGSize size : {CGSize{0, 10}, CGSize{10, 0}, CGSize{-1, 5}}) {
        auto empty = getColoredRectImageWith(UIColor::red().cgColor(), size);
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->isEmpty());
    }
}

}  // namespace
}  // namespace quil
