#pragma once

namespace quil_platform {

// A gesture a view reacts to. Headless, only whether it is enabled matters: the simulated gesture
// that it stands for does nothing while it is disabled.
class UIGestureRecognizer {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

}  // namespace quil_platform
