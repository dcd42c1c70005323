#pragma once

#include "platform/uikit/Geometry.h"
#include "platform/uikit/UIColor.h"
#include "quil/core/PlatformNames.h"

#include <memory>

namespace quil {

// The gradient recipe the toolkit's gradient views share: a vertical two-colour layer as large as
// the view, with rounded corners, beneath every other sublayer of the view's layer.
// A view keeps its layer in `layer` and calls `fitToBounds` from every layout: the first call
// inserts the layer with the given colours, every call sizes it to the view's bounds.
class VerticalGradient {
public:
    static void fitToBounds(UIView& view, std::shared_ptr<CAGradientLayer>& layer, CGColor top, CGColor bottom,
                            CGFloat cornerRadius);

private:
    static std::shared_ptr<CAGradientLayer> insertLayer(UIView& view, CGColor top, CGColor bottom,
                                                        CGFloat cornerRadius);
};

}  // namespace quil
