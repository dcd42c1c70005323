#pragma once

#include "platform/uikit/UIButton.h"
#include "quil/core/PlatformNames.h"
#include "quil/ui/GradientBacked.h"

#include <string>

namespace quil {

// A button with a dark-blue vertical gradient behind its title (GradientBacked).
class ButtonDesignable : public GradientBacked<UIButton, ButtonDesignable> {
public:
    static constexpr UIColor topColor = UIColor::rgb255(58, 71, 158);
    static constexpr UIColor bottomColor = UIColor::rgb255(43, 52, 113);

    using GradientBacked::GradientBacked;

    std::string className() const override { return "ButtonDesignable"; }
    static void registerWithLoader();
};

}  // namespace quil
