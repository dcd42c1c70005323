#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/UIColor.h"

#include <memory>

class CAGradientLayer;
class UIView;

namespace quil {

// The gradient recipe the toolkit's gradient views share: a vertical two-colour layer as large as
// the view, with rounded corners, beneath every other sublayer of the view's layer.
class VerticalGradient {
public:
    static std::shared_ptr<CAGradientLayer> insertLayer(UIView& view, CGColor top, CGColor bottom,
                                                        CGFloat cornerRadius);
};

}  // namespace quil
