/*
 * Tests for the designable views. A shared helper compares five numeric layer values, leaving out
 * the colours, which are checked on their own. ViewDesignable keeps its own corner radius (35) and
 * shadow radius (10) and writes all five values to its layer whenever any one property is
 * assigned. Its plain colour properties are only stored, while the "2" variants read and write the
 * layer. GradientView, ButtonDesignable and GradientViewDesignable put one vertical gradient layer
 * at sublayer index 0 at their first layout and resize it on later layouts. GradientViewDesignable
 * takes that gradient's colours from its "2" setters.
 */
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/ViewClassRegistry.h"
#include "quil/ui/ButtonDesignable.h"
#include "quil/ui/GradientView.h"
#include "quil/ui/GradientViewDesignable.h"
#include "quil/ui/ToolkitClasses.h"
#include "quil/ui/ViewDesignable.h"

#include <gtest/gtest.h>

#include <memory>

namespace quil {
namespace {

// A snapshot of the layer's numeric styling; the colours are left out so each test can check them
// separately.
struct LayerValues {
    CGFloat cornerRadius;
    CGFloat borderWidth;
    float shadowOpacity;
    CGFloat shadowRadius;
    CGSize shadowOffset;
};

LayerValues valuesOf(const CALayer& layer) {
    return {layer.cornerRadius, layer.borderWidth, layer.shadowOpacity, layer.shadowRadius, layer.shadowOffset};
}

// Compares field by field so a failure names the value that differs.
void expectLayer(const CALayer& layer, const LayerValues& expected) {
    const LayerValues actual = valuesOf(layer);
    EXPECT_EQ(actual.cornerRadius, expected.cornerRadius);
    EXPECT_EQ(actual.borderWidth, expected.borderWidth);
    EXPECT_EQ(actual.shadowOpacity, expected.shadowOpacity);
    EXPECT_EQ(actual.shadowRadius, expected.shadowRadius);
    EXPECT_EQ(actual.shadowOffset, expected.shadowOffset);
}

// With no assignment the layer keeps its defaults, even though the view already reports 35 and 10;
// the stored values reach the layer only once some property is set.
TEST(ViewDesignable, UntouchedItKeepsThePlatformDefaultsOnItsLayer) {
    ViewDesignable view;
    const CALayer defaults;
    expectLayer(*view.layer(), valuesOf(defaults));
    EXPECT_EQ(view.cornerRadius(), 35);
    EXPECT_EQ(view.shadowRadius(), 10);
}

TEST(ViewDesignable, EachAssignmentAppliesAllFiveLayerValues) {
    struct Case {
        const char* name;
        void (*assign)(ViewDesignable&);
        LayerValues expected;
    };
    // For example, setBorderWith(2) gives {35, 2, 1, 10, {0, 0}}: the stored corner radius, shadow
    // opacity 1 and shadow radius are written along with the new border. The colour setters write
    // the same numbers even though the colour itself stays off the layer.
    const Case cases[] = {
        {"borderWith only", [](ViewDesignable& v) { v.setBorderWith(2); }, {35, 2, 1, 10, {0, 0}}},
        {"cornerRadius only", [](ViewDesignable& v) { v.setCornerRadius(8); }, {8, 0, 1, 10, {0, 0}}},
        {"shadowOffset only", [](ViewDesignable& v) { v.setShadowOffset({1, 2}); }, {35, 0, 1, 10, {1, 2}}},
        {"shadowColor only", [](ViewDesignable& v) { v.setShadowColor(CGColor{1, 0, 0, 1}); }, {35, 0, 1, 10, {0, 0}}},
        {"borderColor only", [](ViewDesignable& v) { v.setBorderColor(CGColor{0, 1, 0, 1}); }, {35, 0, 1, 10, {0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh view for each case, so one assignment cannot leak into the next case's
        // expectations.
        ViewDesignable view;
        c.assign(view);
        expectLayer(*view.layer(), c.expected);
    }
}

// The colours read back as stored but leave the layer's colours at their defaults, even after a
// border width is applied.
TEST(ViewDesignable, StoredColoursNeverReachTheLayer) {
    ViewDesignable view;
    const CALayer defaults;
    view.setBorderWith(2);
    view.setShadowColor(CGColor{1, 0, 0, 1});
    view.setBorderColor(CGColor{0, 1, 0, 1});
    EXPECT_EQ(view.shadowColor(), (CGColor{1, 0, 0, 1}));
    EXPECT_EQ(view.borderColor(), (CGColor{0, 1, 0, 1}));
    EXPECT_EQ(view.layer()->shadowColor, defaults.shadowColor);
    EXPECT_EQ(view.layer()->borderColor, defaults.borderColor) << "the border is drawn in the layer's default colour";
}

// borderColor2 and shadowColor2 go straight to the layer, and nullopt clears its shadow colour,
// while the stored colours keep their own defaults: gray 217,217,217 for the border and opaque
// black for the shadow.
TEST(ViewDesignable, TheSecondColoursReadAndWriteTheLayer) {
    ViewDesignable view;
    view.setBorderColor2(UIColor::red());
    EXPECT_EQ(view.layer()->borderColor, UIColor::red().cgColor());
    EXPECT_EQ(view.borderColor2(), UIColor::red());
    EXPECT_EQ(view.borderColor(), UIColor::rgb255(217, 217, 217).cgColor());
    view.setShadowColor2(std::nullopt);
    EXPECT_EQ(view.layer()->shadowColor, std::nullopt);
    EXPECT_EQ(view.shadowColor2(), std::nullopt);
    EXPECT_EQ(view.shadowColor(), (CGColor{0, 0, 0, 1}));
}

// The attributes are set by key in the listed order. cornerRadius comes last and writes all five
// values again, giving {12, 1.5, 1, 10, {0, 3}}. The borderColor2 hex reaches the layer, while
// shadowColor is only stored.
TEST(ViewDesignable, ALayoutFileSetsItsPropertiesByKey) {
    ToolkitClasses::registerAll();
    auto root = LayoutLoader::loadFromText(
        R"({"root": {"class": "ViewDesignable", "frame": [0, 0, 100, 50],
             "attributes": [["borderWith", 1.5], ["shadowOffset", [0, 3]], ["borderColor2", "#FF0000"],
                            ["shadowColor", "#00FF00"], ["cornerRadius", 12]]}})",
        "DesignableTest", nullptr);
    auto view = std::dynamic_pointer_cast<ViewDesignable>(root);
    ASSERT_NE(view, nullptr);
    expectLayer(*view->layer(), {12, 1.5, 1, 10, {0, 3}});
    EXPECT_EQ(view->layer()->borderColor, UIColor::red().cgColor());
    EXPECT_EQ(view->shadowColor(), UIColor(0, 1, 0, 1).cgColor());
}

// Returns null when there are no sublayers or when the front one is not a gradient layer.
std::shared_ptr<CAGradientLayer> gradientOf(const UIView& view) {
    if (view.layer()->sublayers().empty()) return nullptr;
    return std::dynamic_pointer_cast<CAGradientLayer>(view.layer()->sublayers().front());
}

// Adds a plain sublayer first so the check can prove the gradient is inserted beneath it. After
// resizing from 200×40 to 300×60, the same gradient object is reused and only its frame follows;
// no second one is added.
template <class View>
void expectGradientMadeAtFirstLayout(const UIColor& top, const UIColor& bottom, CGFloat radius) {
    auto view = std::make_shared<View>(CGRect(0, 0, 200, 40));
    auto existing = std::make_shared<CALayer>();
    view->layer()->addSublayer(existing);
    EXPECT_EQ(gradientOf(*view), nullptr) << "nothing before the first layout";
    view->layoutIfNeeded();
    auto gradient = gradientOf(*view);
    ASSERT_NE(gradient, nullptr);
    ASSERT_EQ(view->layer()->sublayers().size(), 2u);
    EXPECT_EQ(view->layer()->sublayers()[1], existing) << "the gradient goes beneath the other sublayers";
    EXPECT_EQ(gradient->frame, CGRect(0, 0, 200, 40));
    EXPECT_EQ(gradient->colors, (std::vector<CGColor>{top.cgColor(), bottom.cgColor()}));
    EXPECT_EQ(gradient->startPoint, (CGPoint{0.5, 0}));
    EXPECT_EQ(gradient->endPoint, (CGPoint{0.5, 1}));
    EXPECT_EQ(gradient->cornerRadius, radius);
    view->setFrame(CGRect(0, 0, 300, 60));
    view->layoutIfNeeded();
    EXPECT_EQ(view->layer()->sublayers().size(), 2u);
    EXPECT_EQ(gradientOf(*view), gradient);
    EXPECT_EQ(gradient->frame, CGRect(0, 0, 300, 60));
}

// The three classes differ only in their colour pair and corner radius: 18, 18 and 9.
TEST(GradientViews, TheGradientLayerIsMadeAtTheFirstLayoutAtIndexZero) {
    {
        SCOPED_TRACE("GradientView");
        expectGradientMadeAtFirstLayout<GradientView>(UIColor::rgb255(248, 158, 81), UIColor::rgb255(255, 176, 109), 18);
    }
    {
        SCOPED_TRACE("ButtonDesignable");
        expectGradientMadeAtFirstLayout<ButtonDesignable>(UIColor::rgb255(58, 71, 158), UIColor::rgb255(43, 52, 113), 18);
    }
    {
        SCOPED_TRACE("GradientViewDesignable");
        expectGradientMadeAtFirstLayout<GradientViewDesignable>(UIColor::rgb255(102, 220, 210),
                                                                UIColor::rgb255(91, 196, 187), 9);
    }
}

// Before the first layout, shadowColor2 and borderColor2 become the gradient's colours, yet
// reading shadowColor2 back still gives the layer's default shadow colour. Once the gradient
// exists, a new colour updates gradientFirstColor but not the built gradient, even after a forced
// layout.
TEST(GradientViewDesignable, ColoursSetBeforeTheFirstLayoutColourTheGradientOnly) {
    auto view = std::make_shared<GradientViewDesignable>(CGRect(0, 0, 100, 30));
    view->setShadowColor2(UIColor::red());
    view->setBorderColor2(UIColor::white());
    EXPECT_EQ(view->shadowColor2(), UIColor(*CALayer().shadowColor)) << "reading gives the layer's colour";
    view->layoutIfNeeded();
    auto gradient = gradientOf(*view);
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->colors, (std::vector<CGColor>{UIColor::red().cgColor(), UIColor::white().cgColor()}));
    view->setShadowColor2(UIColor::black());
    view->setNeedsLayout();
    view->layoutIfNeeded();
    EXPECT_EQ(gradient->colors.front(), UIColor::red().cgColor()) << "a later colour changes nothing visible";
    EXPECT_EQ(view->gradientFirstColor(), UIColor::black().cgColor());
}

// nullopt clears the layer's shadow and border colours but leaves both gradient colours at their
// defaults.
TEST(GradientViewDesignable, NoColourClearsTheLayersColourAndKeepsTheGradients) {
    GradientViewDesignable view;
    view.setShadowColor2(std::nullopt);
    view.setBorderColor2(std::nullopt);
    EXPECT_EQ(view.layer()->shadowColor, std::nullopt);
    EXPECT_EQ(view.layer()->borderColor, std::nullopt);
    EXPECT_EQ(view.shadowColor2(), std::nullopt);
    EXPECT_EQ(view.gradientFirstColor(), UIColor::rgb255(102, 220, 210).cgColor());
    EXPECT_EQ(view.gradientSecondColor(), UIColor::rgb255(91, 196, 187).cgColor());
}

// Laying out the root also lays out its subviews. The button gets its gradient with only a title
// set.
TEST(GradientViewDesignable, ALayoutFileSetsTheGradientColours) {
    ToolkitClasses::registerAll();
    auto root = LayoutLoader::loadFromText(
        R"({"root": {"class": "UIView", "frame": [0, 0, 320, 100], "subviews": [
             {"class": "GradientViewDesignable", "frame": [0, 0, 320, 50],
              "attributes": [["shadowColor2", "#000000"], ["borderColor2", "#FFFFFF"]]},
             {"class": "ButtonDesignable", "frame": [0, 50, 320, 50], "attributes": [["title", "Go"]]}]}})",
        "GradientTest", nullptr);
    root->layoutIfNeeded();
    auto gradient = gradientOf(*root->subviews().at(0));
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->colors, (std::vector<CGColor>{UIColor::black().cgColor(), UIColor::white().cgColor()}));
    EXPECT_NE(gradientOf(*root->subviews().at(1)), nullptr);
}

// Views made from the registry report the same class name they were asked for.
TEST(ToolkitClasses, LayoutFilesCanNameTheSlideshowAndTheRadioButton) {
    ToolkitClasses::registerAll();
    for (const char* name : {"ImageSlideshow", "DLRadioButton"}) {
        auto view = ViewClassRegistry::shared().make(name);
        ASSERT_TRUE(view) << name;
        EXPECT_EQ(view->className(), name);
    }
}

}  // namespace
}  // namespace quil
