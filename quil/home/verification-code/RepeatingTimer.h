#pragma once

#include "platform/foundation/RunLoop.h"
#include "quil/core/PlatformNames.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace quil {

// A timer that fires `tick` on the main run loop every `interval` until it is invalidated or
// destroyed. Create it with std::make_shared (each firing re-arms through a weak reference).
class RepeatingTimer : public std::enable_shared_from_this<RepeatingTimer> {
public:
    RepeatingTimer() = default;
    ~RepeatingTimer();
    RepeatingTimer(const RepeatingTimer&) = delete;
    RepeatingTimer& operator=(const RepeatingTimer&) = delete;

    // Starts firing; a timer that was already running starts over with the new tick.
    void schedule(std::chrono::milliseconds interval, std::function<void()> tick);
    void invalidate();
    bool isValid() const { return valid_; }
    std::chrono::milliseconds interval() const { return interval_; }

private:
    void arm();
    void fire();

    std::chrono::milliseconds interval_{0};
    std::function<void()> tick_;
    std::optional<RunLoop::TimerId> pending_;
    bool valid_ = false;
};

}  // namespace quil
