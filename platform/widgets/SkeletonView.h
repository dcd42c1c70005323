#pragma once

#include "platform/uikit/UIColor.h"

#include <optional>

namespace quil_platform {

class UIView;

// The loading placeholder ("skeleton") drawn over a view and its content while its data has not
// arrived. The state is kept per view, on the view itself. Showing or hiding a skeleton never
// changes the view's user interaction: the cells that show one decide that themselves.
//
// Transitions finish at once (their duration is recorded like every animation's).
namespace SkeletonDefaults {
// The tint of the default appearance: a light grey-blue.
inline constexpr UIColor tintColor = UIColor::rgb255(236, 240, 241);
inline constexpr double crossDissolveDuration = 0.25;
}  // namespace SkeletonDefaults

// A still skeleton in `color` (the default tint when none).
void showSkeleton(UIView& view, std::optional<UIColor> usingColor = std::nullopt,
                  double transition = SkeletonDefaults::crossDissolveDuration);
// A skeleton with the sliding highlight.
void showAnimatedSkeleton(UIView& view, std::optional<UIColor> usingColor = std::nullopt,
                          double transition = SkeletonDefaults::crossDissolveDuration);
// Removes the skeleton; with `reloadDataAfter`, a table or collection view reloads its data.
// Nothing happens on a view without a skeleton.
void hideSkeleton(UIView& view, bool reloadDataAfter = true,
                  double transition = SkeletonDefaults::crossDissolveDuration);

// Whether the view itself shows a skeleton.
bool isSkeletonActive(const UIView& view);
// Whether the view or one of its ancestors shows a skeleton (the view is drawn as a placeholder).
bool isCoveredBySkeleton(const UIView& view);
bool isSkeletonAnimated(const UIView& view);
// The colour of the view's skeleton; nothing when it shows none.
std::optional<UIColor> skeletonColor(const UIView& view);

}  // namespace quil_platform
