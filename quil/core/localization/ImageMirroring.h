#pragma once

#include <memory>
#include <vector>

#include "quil/core/PlatformNames.h"

namespace quil_platform {
class UIView;
}  // namespace quil_platform

namespace quil {

// Mirrors marked images for right-to-left screens: every image view of `subviews` with a negative
// tag and an image backed by a bitmap shows that bitmap, at the same scale, in the orientation
// "up, mirrored" (set, not toggled, so a second pass changes nothing). Then the same for the
// subviews of each view, depth first. An image without a bitmap is left as it is.
void loopThroughSubViewAndFlipTheImageIfItsAUIImageView(const std::vector<std::shared_ptr<UIView>>& subviews);

}  // namespace quil
