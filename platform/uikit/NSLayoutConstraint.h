#pragma once

#include "platform/uikit/Geometry.h"

#include <memory>

namespace quil_platform {

class UIView;

// A layout constraint reduced to what screens change in code: a constant on one attribute of one
// view. A layout file declares the ones its owner has outlets for (the view owns them); a screen
// may also make its own around its views.
// Setting the constant of a height constraint resizes the view at once (its top edge stays); a
// spacing constraint only keeps its constant.
class NSLayoutConstraint {
public:
    enum class Attribute { height, spacing };

    NSLayoutConstraint(const std::shared_ptr<UIView>& firstItem, Attribute attribute, CGFloat constant);

    std::shared_ptr<UIView> firstItem() const { return firstItem_.lock(); }
    Attribute attribute() const { return attribute_; }
    CGFloat constant() const { return constant_; }
    void setConstant(CGFloat constant);

private:
    std::weak_ptr<UIView> firstItem_;
    Attribute attribute_;
    CGFloat constant_;
};

}  // namespace quil_platform
