#pragma once

#include "platform/uikit/UIGestureRecognizer.h"

#include <memory>
#include <string>

namespace quil_platform {

class ActionTarget;
class UIView;

// A tap on a view that sends an action by name to a target, as controls do. The target is held
// weakly, so a screen may put a recogniser on its own views.
class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    UITapGestureRecognizer(const std::shared_ptr<ActionTarget>& target, std::string action);

    const std::string& action() const { return action_; }
    std::shared_ptr<ActionTarget> target() const { return target_.lock(); }

    // A tap on `view` is recognised: performs the action on the live target with `view` as sender.
    // Nothing while disabled or once the target is gone. A target without the action is a
    // programming error (the program stops).
    void recognizeTap(const std::shared_ptr<UIView>& view);

private:
    std::weak_ptr<ActionTarget> target_;
    std::string action_;
};

}  // namespace quil_platform
