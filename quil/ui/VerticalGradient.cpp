/*
 * Gives a view one vertical two-colour gradient layer, created on the first fit and resized to the
 * bounds on every fit.
 */
#include "quil/ui/VerticalGradient.h"

#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/UIView.h"

namespace quil {

void VerticalGradient::fitToBounds(UIView& view, std::shared_ptr<CAGradientLayer>& layer, CGColor top,
                                   CGColor bottom, CGFloat cornerRadius) {
    // The caller's pointer is both marker and store: empty means insert. Once it is set, the
    // colours and radius of later calls are ignored.
    if (!layer) layer = insertLayer(view, top, bottom, cornerRadius);
    layer->frame = view.bounds();
}

std::shared_ptr<CAGradientLayer> VerticalGradient::insertLayer(UIView& view, CGColor top, CGColor bottom,
                                                               CGFloat cornerRadius) {
    auto gradient = std::make_shared<CAGradientLayer>();
    gradient->frame = view.bounds();
    gradient->colors = {top, bottom};
    // From top-centre to bottom-centre, so the colours change only vertically.
    gradient->startPoint = CGPoint{0.5, 0.0};
    gradient->endPoint = CGPoint{0.5, 1.0};
    gradient->cornerRadius = cornerRadius;
    // Index 0 puts the gradient behind every sublayer already present.
    view.layer()->insertSublayer(gradient, 0);
    return gradient;
}

}  // namespace quil
