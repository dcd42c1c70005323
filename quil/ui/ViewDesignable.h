#pragma once

#include "platform/uikit/UIView.h"
#include "quil/core/PlatformNames.h"

#include <optional>
#include <string>

namespace quil {

// A container view with rounded corners, a border and a shadow set by its layout file. Every
// assignment of a stored property copies the five layer values (corner radius, shadow offset,
// shadow opacity, border width, shadow radius) onto the layer; the stored colours are kept but
// never reach the layer: `shadowColor2` and `borderColor2` read and write the layer's colours.
// Until a property is assigned the layer keeps its platform defaults.
class ViewDesignable : public UIView {
public:
    ViewDesignable() = default;
    explicit ViewDesignable(CGRect frame) : UIView(frame) {}

    std::string className() const override { return "ViewDesignable"; }
    static void registerWithLoader();

    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float value);
    CGFloat borderWith() const { return borderWith_; }
    void setBorderWith(CGFloat value);
    float shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(float value);
    float shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(float value);
    CGSize shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(CGSize value);
    CGColor shadowColor() const { return shadowColor_; }
    void setShadowColor(CGColor value);
    CGColor borderColor() const { return borderColor_; }
    void setBorderColor(CGColor value);

    std::optional<UIColor> shadowColor2() const;
    void setShadowColor2(std::optional<UIColor> color);
    std::optional<UIColor> borderColor2() const;
    void setBorderColor2(std::optional<UIColor> color);

    void setView();
    void prepareForInterfaceBuilder() { setView(); }

    // Keys: the seven stored properties and the two layer colours by name; UIView's keys.
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

private:
    float cornerRadius_ = 35;
    CGFloat borderWith_ = 0;
    float shadowOpacity_ = 1;
    float shadowRadius_ = 10;
    CGSize shadowOffset_{0, 0};
    CGColor shadowColor_{0, 0, 0, 1};
    CGColor borderColor_ = UIColor::rgb255(217, 217, 217).cgColor();
};

}  // namespace quil
