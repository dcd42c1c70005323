/*
 * Stores a constraint's constant and, for a height constraint, applies the new constant straight
 * to the view's frame height.
 */
#include "platform/uikit/NSLayoutConstraint.h"

#include "platform/uikit/UIView.h"

namespace quil_platform {

NSLayoutConstraint::NSLayoutConstraint(const std::shared_ptr<UIView>& firstItem, Attribute attribute, CGFloat constant)
    : firstItem_(firstItem), attribute_(attribute), constant_(constant) {}

void NSLayoutConstraint::setConstant(CGFloat constant) {
    constant_ = constant;
    // A spacing constraint only records the value; nothing on screen changes.
    if (attribute_ != Attribute::height) return;
    // The view is held weakly; if it no longer exists, only the constant is kept.
    if (auto view = firstItem_.lock()) {
        CGRect frame = view->frame();
        frame.size.height = constant;
        view->setFrame(frame);
    }
}

}  // namespace quil_platform
