#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/UIColor.h"
#include "quil/core/PlatformNames.h"

#include <memory>

namespace quil {

// The underlined tab bar of the provider pages: flat white segments, grey titles, the selected one
// accent blue, and a 3-point accent-blue underline (a plain subview with tag 1) under the selected
// tab. Positions count from the left edge in every language. A control without segments is left
// alone.

// A rectangle filled with `color` at the main screen's scale; an empty image for a size without
// area.
std::shared_ptr<UIImage> getColoredRectImageWith(CGColor color, CGSize andSize);

void removeBorder(UISegmentedControl& control);
// Flattens the look and adds one more underline at the tab `currentIndex`: x is the index times
// the segment width truncated to whole points, the width the exact segment width, y one point above
// the bottom edge.
void addUnderlineForSelectedSegment(UISegmentedControl& control, int currentIndex);
// Moves the underline to x = segment width x `currentIndex` (exact), over 0.1 s; nothing when the
// control has no underline.
void changeUnderlinePosition(UISegmentedControl& control, int currentIndex);

}  // namespace quil
