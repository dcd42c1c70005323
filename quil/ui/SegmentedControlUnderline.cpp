/*
 * Styles a segmented control as a flat tab bar with a coloured bar under the selected segment.
 * `addUnderlineForSelectedSegment` flattens the look and adds the bar as a tagged subview.
 * `changeUnderlinePosition` finds that subview again by its tag and slides it, so an add must come
 * first. Each add makes a new subview and removes none.
 */
#include "quil/ui/SegmentedControlUnderline.h"

#include "platform/uikit/UIImage.h"
#include "platform/uikit/UISegmentedControl.h"
#include "quil/ui/ToolkitColors.h"

namespace quil {

namespace {

constexpr int underlineTag = 1;
constexpr CGFloat underlineHeight = 3;

// Splits the bounds evenly among the segments. Both callers return on zero segments, so this never
// divides by zero.
CGFloat segmentWidth(const UISegmentedControl& control) {
    return control.bounds().width() / static_cast<CGFloat>(control.numberOfSegments());
}

// The underline among the control's descendants (never the control itself).
std::shared_ptr<UIView> underlineOf(UISegmentedControl& control) {
    // `viewWithTag` checks each subview and its descendants, and the first hit in subview order is
    // returned.
    for (const auto& subview : control.subviews())
        if (auto found = subview->viewWithTag(underlineTag)) return found;
    return nullptr;
}

}  // namespace

std::shared_ptr<UIImage> getColoredRectImageWith(CGColor color, CGSize andSize) {
    return UIImage::filledRect(color, andSize, 0);
}

// White images for every background state and for the divider hide the stock border and tint.
void removeBorder(UISegmentedControl& control) {
    const CGColor white = UIColor::white().cgColor();
    const CGSize size = control.bounds().size;
    for (UIControlState state : {UIControlState::normal, UIControlState::selected, UIControlState::highlighted})
        control.setBackgroundImage(getColoredRectImageWith(white, size), state, UIBarMetrics::default_);
    control.setDividerImage(getColoredRectImageWith(white, CGSize{1.0, size.height}), UIControlState::selected,
                            UIControlState::normal, UIBarMetrics::default_);
    control.setTitleTextAttributes(UISegmentedControl::TextAttributes{UIColor::gray(), nullptr}, UIControlState::normal);
    control.setTitleTextAttributes(UISegmentedControl::TextAttributes{ToolkitColors::textBlue, nullptr},
                                   UIControlState::selected);
}

void addUnderlineForSelectedSegment(UISegmentedControl& control, int currentIndex) {
    if (control.numberOfSegments() == 0) return;
    removeBorder(control);
    const CGFloat width = segmentWidth(control);
    // Example: bounds 250 wide with 3 segments give a width of 83.33, truncated here to 83. Index
    // 2 then starts at 166 on add but at 166.67 after `changeUnderlinePosition`.
    const auto wholeWidth = static_cast<long long>(width);
    const auto x = static_cast<CGFloat>(static_cast<long long>(currentIndex) * wholeWidth);
    // The 3-point bar reaches two points below the bounds.
    const CGFloat y = control.bounds().height() - 1;
    auto underline = std::make_shared<UIView>(CGRect(x, y, width, underlineHeight));
    underline->setBackgroundColor(ToolkitColors::textBlue);
    // `changeUnderlinePosition` finds the bar by this tag.
    underline->setTag(underlineTag);
    control.addSubview(underline);
}

void changeUnderlinePosition(UISegmentedControl& control, int currentIndex) {
    if (control.numberOfSegments() == 0) return;
    // If no add has run, there is nothing to move.
    auto underline = underlineOf(control);
    if (!underline) return;
    const CGFloat x = segmentWidth(control) * static_cast<CGFloat>(currentIndex);
    // Only x changes; the width and y set on add stay.
    UIView::animate(0.1, [&underline, x] {
        CGRect frame = underline->frame();
        frame.origin.x = x;
        underline->setFrame(frame);
    });
}

}  // namespace quil
