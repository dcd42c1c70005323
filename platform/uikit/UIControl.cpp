/*
 * Implements the target-action registry of a control and the names that layout files use for
 * control events and horizontal alignments. Each registration pairs a weakly held target with an
 * action name and an event; adding prunes expired entries first and skips an exact duplicate, so
 * each target, action and event triple appears at most once. sendActions copies the matching
 * registrations before calling out, and a target that does not perform its action ends the
 * process. setValueForKey handles the control flags and alignment and passes other keys to UIView.
 */
#include "platform/uikit/UIControl.h"

#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/ControlAttributes.h"
#include "platform/uikit/NibOwner.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <typeinfo>

namespace quil_platform {

namespace {
// controlEventNamed searches only these, so an event missing here cannot be named in a layout
// file.
constexpr UIControlEvents allEvents[] = {
    UIControlEvents::touchUpInside,  UIControlEvents::valueChanged,
    UIControlEvents::editingDidBegin, UIControlEvents::editingChanged,
    UIControlEvents::editingDidEnd,  UIControlEvents::editingDidEndOnExit,
    UIControlEvents::primaryActionTriggered};

constexpr UIControlContentHorizontalAlignment allAlignments[] = {
    UIControlContentHorizontalAlignment::center, UIControlContentHorizontalAlignment::left,
    UIControlContentHorizontalAlignment::right,  UIControlContentHorizontalAlignment::fill,
    UIControlContentHorizontalAlignment::leading, UIControlContentHorizontalAlignment::trailing};

// A nib owner reports its declared class name; any other target falls back to its typeid name,
// whose form depends on the compiler.
std::string targetDescription(ActionTarget& target) {
    if (auto* owner = dynamic_cast<NibOwner*>(&target)) return owner->ownerClassName();
    return typeid(target).name();
}

// Writes the control, target and action to stderr, then aborts; it never returns.
[[noreturn]] void missingAction(ActionTarget& target, const std::string& action, const std::string& control) {
    std::cerr << "Fatal error: " << control << ": target " << targetDescription(target)
              << " does not respond to action \"" << action << "\"" << std::endl;
    std::abort();
}
}  // namespace

std::string toString(UIControlEvents event) {
    switch (event) {
        case UIControlEvents::touchUpInside: return "touchUpInside";
        case UIControlEvents::valueChanged: return "valueChanged";
        case UIControlEvents::editingDidBegin: return "editingDidBegin";
        case UIControlEvents::editingChanged: return "editingChanged";
        case UIControlEvents::editingDidEnd: return "editingDidEnd";
        case UIControlEvents::editingDidEndOnExit: return "editingDidEndOnExit";
        case UIControlEvents::primaryActionTriggered: return "primaryActionTriggered";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "touchUpInside";
}

// Compares against the same strings toString produces, so the two stay inverse; an unknown name
// gives none.
std::optional<UIControlEvents> controlEventNamed(const std::string& name) {
    for (auto event : allEvents)
        if (toString(event) == name) return event;
    return std::nullopt;
}

std::string toString(UIControlContentHorizontalAlignment alignment) {
    switch (alignment) {
        case UIControlContentHorizontalAlignment::center: return "center";
        case UIControlContentHorizontalAlignment::left: return "left";
        case UIControlContentHorizontalAlignment::right: return "right";
        case UIControlContentHorizontalAlignment::fill: return "fill";
        case UIControlContentHorizontalAlignment::leading: return "leading";
        case UIControlContentHorizontalAlignment::trailing: return "trailing";
    }
    return "center";
}

// Same search over allAlignments; an unknown name gives none.
std::optional<UIControlContentHorizontalAlignment> contentHorizontalAlignmentNamed(const std::string& name) {
    for (auto alignment : allAlignments)
        if (toString(alignment) == name) return alignment;
    return std::nullopt;
}

// Owner equivalence still tells targets apart after they are gone, unlike their addresses.
bool UIControl::sameTarget(const std::weak_ptr<ActionTarget>& a, const std::weak_ptr<ActionTarget>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

void UIControl::dropDeadTargets() {
    // Expired targets are removed lazily, from addTarget and sendActions, so dead entries do not
    // pile up.
    std::erase_if(registrations_, [](const Registration& r) { return r.target.expired(); });
}

void UIControl::addTarget(const std::shared_ptr<ActionTarget>& target, const std::string& action,
                          UIControlEvents event) {
    // A null target is ignored rather than stored.
    if (!target) return;
    dropDeadTargets();
    const std::weak_ptr<ActionTarget> weakTarget = target;
    const bool known = std::any_of(registrations_.begin(), registrations_.end(), [&](const Registration& r) {
        return r.event == event && r.action == action && sameTarget(r.target, weakTarget);
    });
    // Adding the same target twice for touchUpInside with one action name leaves one entry, so the
    // action fires once per event.
    if (!known) registrations_.push_back(Registration{weakTarget, action, event});
}

void UIControl::removeTarget(const std::shared_ptr<ActionTarget>& target, const std::string& action,
                             UIControlEvents event) {
    const std::weak_ptr<ActionTarget> weakTarget = target;
    // Only entries matching all three of target, action and event go; other actions of the same
    // target stay.
    std::erase_if(registrations_, [&](const Registration& r) {
        return r.event == event && r.action == action && sameTarget(r.target, weakTarget);
    });
}

void UIControl::removeAllTargets() { registrations_.clear(); }

// Targets come back in first-registration order, each once, skipping those already gone.
std::vector<std::shared_ptr<ActionTarget>> UIControl::allTargets() const {
    std::vector<std::shared_ptr<ActionTarget>> targets;
    for (const auto& r : registrations_) {
        auto target = r.target.lock();
        if (target && std::find(targets.begin(), targets.end(), target) == targets.end())
            targets.push_back(std::move(target));
    }
    return targets;
}

std::vector<std::string> UIControl::actions(const std::shared_ptr<ActionTarget>& target,
                                            UIControlEvents event) const {
    const std::weak_ptr<ActionTarget> weakTarget = target;
    std::vector<std::string> names;
    for (const auto& r : registrations_)
        if (r.event == event && !r.target.expired() && sameTarget(r.target, weakTarget)) names.push_back(r.action);
    return names;
}

bool UIControl::hasActions(UIControlEvents event) const {
    return std::any_of(registrations_.begin(), registrations_.end(),
                       [event](const Registration& r) { return r.event == event && !r.target.expired(); });
}

void UIControl::sendActions(UIControlEvents event) {
    // When no shared owner exists, self is empty and is passed to every action as the sender.
    auto self = weak_from_this().lock();  // an action may release the control's last owner
    dropDeadTargets();
    // Working on a copy lets an action add or remove registrations without disturbing this loop;
    // entries added during dispatch fire from the next event.
    std::vector<Registration> matching;
    for (const auto& r : registrations_)
        if (r.event == event) matching.push_back(r);
    for (const auto& r : matching) {
        auto target = r.target.lock();
        // A target released by an earlier action in this same dispatch is skipped.
        if (!target) continue;
        if (!target->performAction(r.action, self)) missingAction(*target, r.action, className());
    }
}

UIControlState UIControl::state() const {
    // The order of checks is the priority: a disabled control that is also highlighted reports
    // disabled.
    if (!enabled_) return UIControlState::disabled;
    if (highlighted_) return UIControlState::highlighted;
    if (selected_) return UIControlState::selected;
    return UIControlState::normal;
}

bool UIControl::setValueForKey(const std::string& key, const LayoutValue& value) {
    if (key == "enabled" || key == "isEnabled") {
        // Each flag accepts both its plain and its "is" spelling.
        setEnabled(ControlAttributes::flag(*this, key, value, true));
    } else if (key == "selected" || key == "isSelected") {
        setSelected(ControlAttributes::flag(*this, key, value, false));
    } else if (key == "highlighted" || key == "isHighlighted") {
        setHighlighted(ControlAttributes::flag(*this, key, value, false));
    } else if (key == "contentHorizontalAlignment") {
        // Alignment names are the strings toString produces, such as "leading".
        setContentHorizontalAlignment(ControlAttributes::enumeration(
            *this, key, value, &contentHorizontalAlignmentNamed, UIControlContentHorizontalAlignment::center));
    } else {
        // Other keys go to UIView, and its answer is returned, so false comes only from there.
        return UIView::setValueForKey(key, value);
    }
    return true;
}

}  // namespace quil_platform
