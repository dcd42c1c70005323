/*
 * Computes where the bar puts the leading item, the trailing item and the title for a navigation
 * item, in the bar's coordinates, swapping the two side slots when the application lays out right
 * to left.
 */
#include "platform/uikit/UINavigationBar.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UINavigationItem.h"

#include <algorithm>

namespace quil_platform {

UINavigationBar::ItemFrames UINavigationBar::itemFrames(const UINavigationItem& item, bool showsBackItem) const {
    const CGFloat width = bounds().width();
    const bool rightToLeft = UIApplication::shared().isRightToLeft();
    const CGRect leftSlot(margin, 0, itemWidth, height);
    const CGRect rightSlot(width - margin - itemWidth, 0, itemWidth, height);
    ItemFrames frames;
    const CGFloat titleLeft = leftSlot.maxX() + margin;
    // The title fills the gap between the two fixed slots whether or not they hold items, and its
    // width is clamped at zero. In a 375-wide bar the left slot ends at 52 and the title starts at
    // 60; the right slot starts at 323, so the title is 323 - 8 - 60 = 255 wide.
    frames.title = CGRect(titleLeft, 0, std::max<CGFloat>(0, rightSlot.minX() - margin - titleLeft), height);
    if (item.leftBarButtonItem() || showsBackItem) frames.leading = rightToLeft ? rightSlot : leftSlot;
    if (item.rightBarButtonItem()) frames.trailing = rightToLeft ? leftSlot : rightSlot;
    return frames;
}

}  // namespace quil_platform
