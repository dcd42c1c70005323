/*
 * Turns a recognised tap into a named action sent to a weakly held target, with the tapped view as
 * sender.
 */
#include "platform/uikit/UITapGestureRecognizer.h"

#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/ProgrammingError.h"
#include "platform/uikit/UIView.h"

namespace quil_platform {

UITapGestureRecognizer::UITapGestureRecognizer(const std::shared_ptr<ActionTarget>& target, std::string action)
    : target_(target), action_(std::move(action)) {}

void UITapGestureRecognizer::recognizeTap(const std::shared_ptr<UIView>& view) {
    if (!isEnabled()) return;
    auto target = target_.lock();
    if (!target) return;
    // A live target that refuses the action stops the program rather than dropping the tap.
    if (!target->performAction(action_, view))
        programmingError("unrecognized selector sent to the tap target: " + action_);
}

}  // namespace quil_platform
