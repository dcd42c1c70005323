#pragma once

#include <chrono>

namespace quil_platform {

// Something that makes progress while the loop runs, such as the HTTP session: the loop asks it
// to do its non-blocking work on every turn and lets it block while nothing else is due.
class RunLoopSource {
public:
    virtual ~RunLoopSource() = default;
    // True while the source has work in flight (transfers, for the HTTP session).
    virtual bool isActive() const = 0;
    // Non-blocking progress; completions are posted to the loop, never run here.
    virtual void perform() = 0;
    // Blocks until the source has activity or `bound` has passed.
    virtual void waitForActivity(std::chrono::milliseconds bound) = 0;
};

}  // namespace quil_platform
