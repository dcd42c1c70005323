/*
 * Builds bar button items from an image or a title, and sends a simulated tap's action by name to
 * the weakly held target.
 */
#include "platform/uikit/UIBarButtonItem.h"

#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/UIImage.h"

#include <cstdlib>
#include <iostream>

namespace quil_platform {

UIBarButtonItem::UIBarButtonItem(std::shared_ptr<UIImage> image, UIBarButtonItemStyle style,
                                 const std::shared_ptr<ActionTarget>& target, std::string action)
    : style_(style), target_(target), action_(std::move(action)) {
    setImage(std::move(image));
}

UIBarButtonItem::UIBarButtonItem(std::optional<std::string> title, UIBarButtonItemStyle style,
                                 const std::shared_ptr<ActionTarget>& target, std::string action)
    : style_(style), target_(target), action_(std::move(action)) {
    setTitle(std::move(title));
}

void UIBarButtonItem::simulateTap() {
    auto target = target_.lock();
    if (!isEnabled() || !target || action_.empty()) return;
    // The sender is null because the item is not a view; a false result means the target has no
    // such action, and the process stops with a message on standard error.
    if (!target->performAction(action_, nullptr)) {
        std::cerr << "Fatal error: UIBarButtonItem: target does not respond to action \"" << action_ << "\""
                  << std::endl;
        std::abort();
    }
}

}  // namespace quil_platform
