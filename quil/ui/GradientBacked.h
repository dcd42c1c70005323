#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/VerticalGradient.h"

#include <memory>

namespace quil {

// A `Base` view (a UIView or a control) with a fixed vertical gradient behind its content, corner
// radius 18 (VerticalGradient). The gradient layer is made at the first layout and follows the
// bounds at every layout. `Self` derives from it and names the colours `topColor` and `bottomColor`.
template <typename Base, typename Self>
class GradientBacked : public Base {
public:
    static constexpr CGFloat gradientCornerRadius = 18;

    using Base::Base;

    void layoutSubviews() override {
        Base::layoutSubviews();
        VerticalGradient::fitToBounds(*this, gradientLayer_, Self::topColor.cgColor(), Self::bottomColor.cgColor(),
                                      gradientCornerRadius);
    }

private:
    std::shared_ptr<CAGradientLayer> gradientLayer_;
};

}  // namespace quil
