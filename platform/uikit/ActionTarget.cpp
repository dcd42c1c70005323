#include "platform/uikit/ActionTarget.h"

namespace quil_platform {

bool ActionTarget::performAction(const std::string& name, const std::shared_ptr<UIView>& sender) {
    auto it = actions_.find(name);
    if (it == actions_.end()) return false;
    const Action action = it->second;  // the action may redeclare itself
    action(sender);
    return true;
}

}  // namespace quil_platform
