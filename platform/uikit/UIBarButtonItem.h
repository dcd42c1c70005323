#pragma once

#include "platform/uikit/UIBarItem.h"

#include <memory>
#include <optional>
#include <string>

namespace quil_platform {

class ActionTarget;

enum class UIBarButtonItemStyle { plain, done };

// A button on a navigation bar. It sends its action by name to its target, held weakly; the
// item is not a view, so the action's sender is null.
class UIBarButtonItem : public UIBarItem {
public:
    UIBarButtonItem(std::shared_ptr<UIImage> image, UIBarButtonItemStyle style,
                    const std::shared_ptr<ActionTarget>& target, std::string action);
    UIBarButtonItem(std::optional<std::string> title, UIBarButtonItemStyle style,
                    const std::shared_ptr<ActionTarget>& target, std::string action);

    UIBarButtonItemStyle style() const { return style_; }
    void setStyle(UIBarButtonItemStyle style) { style_ = style; }
    std::shared_ptr<ActionTarget> target() const { return target_.lock(); }
    void setTarget(const std::shared_ptr<ActionTarget>& target) { target_ = target; }
    const std::string& action() const { return action_; }
    void setAction(std::string action) { action_ = std::move(action); }

    // A person taps the item: its action runs on its target, unless the item is disabled, the
    // target is gone or there is no action. A target without the action is a programming error.
    void simulateTap();

private:
    UIBarButtonItemStyle style_;
    std::weak_ptr<ActionTarget> target_;
    std::string action_;
};

}  // namespace quil_platform
