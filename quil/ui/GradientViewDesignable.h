#pragma once

#include "platform/uikit/UIView.h"
#include "quil/core/PlatformNames.h"

#include <memory>
#include <optional>
#include <string>

namespace quil {

// A view filled with a two-colour vertical gradient, corner radius 9. Layout files set the colours
// through `shadowColor2` (top) and `borderColor2` (bottom); the colours are read once, when the
// gradient layer is made at the first layout, so later changes do not recolour it. Reading
// `shadowColor2` / `borderColor2` gives the layer's shadow / border colour, not the gradient's.
class GradientViewDesignable : public UIView {
public:
    static constexpr CGFloat gradientCornerRadius = 9;

    GradientViewDesignable() = default;
    explicit GradientViewDesignable(CGRect frame) : UIView(frame) {}

    std::string className() const override { return "GradientViewDesignable"; }
    static void registerWithLoader();

    CGColor gradientFirstColor() const { return gradientFirstColor_; }
    void setGradientFirstColor(CGColor color) { gradientFirstColor_ = color; }
    CGColor gradientSecondColor() const { return gradientSecondColor_; }
    void setGradientSecondColor(CGColor color) { gradientSecondColor_ = color; }

    // A colour becomes the top colour; none clears the layer's shadow colour instead.
    std::optional<UIColor> shadowColor2() const;
    void setShadowColor2(std::optional<UIColor> color);
    // A colour becomes the bottom colour; none clears the layer's border colour instead.
    std::optional<UIColor> borderColor2() const;
    void setBorderColor2(std::optional<UIColor> color);

    void layoutSubviews() override;

    // Keys: "shadowColor2", "borderColor2"; UIView's keys.
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    CGColor gradientFirstColor_ = UIColor::rgb255(102, 220, 210).cgColor();
    CGColor gradientSecondColor_ = UIColor::rgb255(91, 196, 187).cgColor();
    std::shared_ptr<CAGradientLayer> gradientLayer_;
};

}  // namespace quil
