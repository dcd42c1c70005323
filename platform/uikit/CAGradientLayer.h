/*
 * A layer that adds a list of gradient colours and two points, starting at (0.5, 0) and (0.5, 1).
 */
#pragma once

#include "platform/uikit/CALayer.h"

#include <vector>

namespace quil_platform {

class CAGradientLayer : public CALayer {
public:
    std::vector<CGColor> colors;
    CGPoint startPoint{0.5, 0.0};
    CGPoint endPoint{0.5, 1.0};
};

}  // namespace quil_platform
