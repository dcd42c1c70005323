/*
 * Each firing is a one-shot main-run-loop timer that `fire` arms again before it runs the tick.
 * invalidate clears the valid flag and cancels the pending one-shot.
 */
#include "quil/home/verification-code/RepeatingTimer.h"

#include <utility>

namespace quil {

RepeatingTimer::~RepeatingTimer() { invalidate(); }

void RepeatingTimer::schedule(std::chrono::milliseconds interval, std::function<void()> tick) {
    // A running schedule is cancelled first, so only one one-shot is pending.
    invalidate();
    interval_ = interval;
    tick_ = std::move(tick);
    valid_ = true;
    arm();
}

void RepeatingTimer::invalidate() {
    valid_ = false;
    if (pending_) RunLoop::main().cancelTimer(*pending_);
    pending_.reset();
}

void RepeatingTimer::arm() {
    // The weak capture keeps the pending callback from holding the timer alive; after destruction
    // it does nothing.
    std::weak_ptr<RepeatingTimer> weakSelf = weak_from_this();
    pending_ = RunLoop::main().schedule(interval_, [weakSelf] {
        if (auto self = weakSelf.lock()) self->fire();
    });
}

void RepeatingTimer::fire() {
    pending_.reset();
    if (!valid_) return;
    // Re-armed before the tick, so a tick that invalidates the timer stops it for good.
    arm();
    // The timer stays alive even if the tick drops its last owner, and the copied tick survives a
    // schedule() that replaces tick_.
    auto keepAlive = shared_from_this();
    auto tick = tick_;
    if (tick) tick();
}

}  // namespace quil
