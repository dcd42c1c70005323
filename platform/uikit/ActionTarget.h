#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quil_platform {

class UIView;

// Something a control can send an action to by name (the platform's target-action). Actions are
// declared by name, so layout files and code address them the same way.
class ActionTarget {
public:
    using Action = std::function<void(const std::shared_ptr<UIView>& sender)>;

    virtual ~ActionTarget() = default;

    // Runs the action declared under `name`; false when there is none.
    virtual bool performAction(const std::string& name, const std::shared_ptr<UIView>& sender);
    bool respondsToAction(const std::string& name) const { return actions_.count(name) != 0; }

protected:
    void declareAction(const std::string& name, Action action) { actions_[name] = std::move(action); }

private:
    std::map<std::string, Action> actions_;
};

}  // namespace quil_platform
