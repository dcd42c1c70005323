#pragma once

#include "platform/uikit/UIButton.h"
#include "quil/core/PlatformNames.h"

#include <memory>
#include <string>

namespace quil_platform {
class CAGradientLayer;
}  // namespace quil_platform

namespace quil {

// A button with a dark-blue vertical gradient behind its title, corner radius 18. The gradient
// layer is made at the first layout and follows the bounds at every layout.
class ButtonDesignable : public UIButton {
public:
    static constexpr UIColor topColor = UIColor::rgb255(58, 71, 158);
    static constexpr UIColor bottomColor = UIColor::rgb255(43, 52, 113);
    static constexpr CGFloat gradientCornerRadius = 18;

    ButtonDesignable() = default;
    explicit ButtonDesignable(CGRect frame) : UIButton(frame) {}

    std::string className() const override { return "ButtonDesignable"; }
    static void registerWithLoader();

    void layoutSubviews() override;

private:
    std::shared_ptr<CAGradientLayer> gradientLayer_;
};

}  // namespace quil
