#pragma once

#include "platform/foundation/RunLoopSource.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace quil_platform {

// The main run loop: one thread runs everything the user sees. Posted tasks run in order, timers
// fire when due, sources are driven, and after each batch the batch observers run (the window's
// layout pass).
class RunLoop {
public:
    using Task = std::function<void()>;
    using Clock = std::chrono::steady_clock;
    using TimerId = std::uint64_t;
    using ObserverId = std::uint64_t;

    static RunLoop& main();

    void post(Task task);
    TimerId schedule(std::chrono::milliseconds delay, Task task);
    void cancelTimer(TimerId id);

    void addSource(RunLoopSource* source);
    void removeSource(RunLoopSource* source);

    ObserverId addBatchObserver(Task observer);
    void removeBatchObserver(ObserverId id);

    // Runs until `stop()` is called.
    void run();
    void stop();
    // Runs until `predicate` holds (true) or `timeout` passes (false). Returns false at once when
    // nothing could ever change the answer: no task, no timer, no active source.
    bool runUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout);
    // Runs for `duration`, waiting when idle.
    void runFor(std::chrono::milliseconds duration);
    // No task queued and no source active (timers do not count).
    bool isIdle() const;
    // Runs queued tasks, due timers and sources once, without blocking.
    void runOnce();

private:
    struct Timer {
        Clock::time_point due;
        Task task;
    };

    bool hasPendingWork() const;
    void fireDueTimers();
    void runPostedTasks();
    void performSources();
    void notifyBatchObservers();
    void waitUntil(Clock::time_point deadline);

    std::vector<Task> tasks_;
    std::map<TimerId, Timer> timers_;
    std::vector<RunLoopSource*> sources_;
    std::map<ObserverId, Task> observers_;
    TimerId nextTimerId_ = 1;
    ObserverId nextObserverId_ = 1;
    bool stopRequested_ = false;
};

}  // namespace quil_platform
