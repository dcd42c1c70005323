#pragma once

#include "platform/uikit/UIView.h"
#include "platform/widgets/SkeletonView.h"
#include "quil/core/PlatformNames.h"

namespace quil {

// List cells load from their layout file as placeholders: an animated skeleton
// shows and the cell takes no touches until its screen fills it. A cell calls these from its
// `awakeFromNib` and its `hideSkeletonView`.

// The skeleton on, then touches off.
inline void showPlaceholder(UIView& cell) {
    showAnimatedSkeleton(cell);
    cell.setUserInteractionEnabled(false);
}

// Touches on, then the skeleton away.
inline void hidePlaceholder(UIView& cell) {
    cell.setUserInteractionEnabled(true);
    hideSkeleton(cell);
}

}  // namespace quil
