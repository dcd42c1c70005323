/*
 * Binds loaded views and constraints to an owner's declared outlets. Unknown names return false,
 * so the caller can report them.
 */
#include "platform/uikit/NibOwner.h"

#include "platform/uikit/UIView.h"

namespace quil_platform {

bool NibOwner::connectOutlet(const std::string& name, const std::shared_ptr<UIView>& view) {
    auto it = outlets_.find(name);
    // The stored binder also returns false when the view is not of the outlet's class, and it then
    // leaves the slot unchanged.
    return it != outlets_.end() && it->second(view);
}

bool NibOwner::connectOutlet(const std::string& name, const std::shared_ptr<NSLayoutConstraint>& constraint) {
    auto it = constraintOutlets_.find(name);
    if (it == constraintOutlets_.end()) return false;
    *it->second = constraint;
    return true;
}

}  // namespace quil_platform
