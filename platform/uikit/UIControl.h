#pragma once

#include "platform/uikit/UIView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil_platform {

class ActionTarget;

enum class UIControlEvents {
    touchUpInside,
    valueChanged,
    editingDidBegin,
    editingChanged,
    editingDidEnd,
    editingDidEndOnExit,
    primaryActionTriggered
};

// The state that per-state values (titles, colours, images) are kept for. A disabled control
// is in `disabled`, else a highlighted one in `highlighted`, else a selected one in `selected`.
enum class UIControlState { normal, highlighted, disabled, selected };

// Where a control (a button) places its content across its width.
enum class UIControlContentHorizontalAlignment { center, left, right, fill, leading, trailing };

std::string toString(UIControlEvents event);
std::optional<UIControlEvents> controlEventNamed(const std::string& name);
std::string toString(UIControlContentHorizontalAlignment alignment);
std::optional<UIControlContentHorizontalAlignment> contentHorizontalAlignmentNamed(const std::string& name);

// A view that people act on: it sends actions by name to targets for control events.
// Registrations are kept per (target, action, event), in registration order; the same triple
// twice keeps one. Targets are held weakly, so a control may target itself or its owner.
// Setters never send actions; only the simulated input of the subclasses does.
class UIControl : public UIView {
public:
    using UIView::UIView;

    std::string className() const override { return "UIControl"; }

    void addTarget(const std::shared_ptr<ActionTarget>& target, const std::string& action,
                   UIControlEvents event);
    void removeTarget(const std::shared_ptr<ActionTarget>& target, const std::string& action,
                      UIControlEvents event);
    void removeAllTargets();
    // Live targets, each once, in registration order.
    std::vector<std::shared_ptr<ActionTarget>> allTargets() const;
    // The actions registered for `target` and `event`, in registration order.
    std::vector<std::string> actions(const std::shared_ptr<ActionTarget>& target,
                                     UIControlEvents event) const;
    // Whether a live target has an action for `event`.
    bool hasActions(UIControlEvents event) const;
    // Performs every action registered for `event` on its live target, the control as sender.
    // A target without the named action is a programming error (the program stops).
    void sendActions(UIControlEvents event);

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    UIControlState state() const;

    UIControlContentHorizontalAlignment contentHorizontalAlignment() const { return contentAlignment_; }
    void setContentHorizontalAlignment(UIControlContentHorizontalAlignment a) { contentAlignment_ = a; }

    // Keys: "enabled", "selected", "highlighted" (also with "is"), "contentHorizontalAlignment".
    bool setValueForKey(const std::string& key, const LayoutValue& value) override;

protected:
    // Simulated input reaches the control only when it can receive input and is enabled.
    bool acceptsSimulatedInput() const { return enabled_ && canReceiveInput(); }

private:
    struct Registration {
        std::weak_ptr<ActionTarget> target;
        std::string action;
        UIControlEvents event;
    };

    static bool sameTarget(const std::weak_ptr<ActionTarget>& a, const std::weak_ptr<ActionTarget>& b);
    void dropDeadTargets();

    std::vector<Registration> registrations_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    UIControlContentHorizontalAlignment contentAlignment_ = UIControlContentHorizontalAlignment::center;
};

}  // namespace quil_platform
