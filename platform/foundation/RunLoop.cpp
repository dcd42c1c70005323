#include "platform/foundation/RunLoop.h"

#include <algorithm>
#include <thread>

namespace quil_platform {

RunLoop& RunLoop::main() {
    static RunLoop loop;
    return loop;
}

void RunLoop::post(Task task) { tasks_.push_back(std::move(task)); }

RunLoop::TimerId RunLoop::schedule(std::chrono::milliseconds delay, Task task) {
    const TimerId id = nextTimerId_++;
    timers_.emplace(id, Timer{Clock::now() + delay, std::move(task)});
    return id;
}

void RunLoop::cancelTimer(TimerId id) { timers_.erase(id); }

void RunLoop::addSource(RunLoopSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void RunLoop::removeSource(RunLoopSource* source) { std::erase(sources_, source); }

RunLoop::ObserverId RunLoop::addBatchObserver(Task observer) {
    const ObserverId id = nextObserverId_++;
    observers_.emplace(id, std::move(observer));
    return id;
}

void RunLoop::removeBatchObserver(ObserverId id) { observers_.erase(id); }

bool RunLoop::isIdle() const {
    return tasks_.empty() && std::none_of(sources_.begin(), sources_.end(),
                                          [](const RunLoopSource* s) { return s->isActive(); });
}

bool RunLoop::hasPendingWork() const { return !isIdle() || !timers_.empty(); }

void RunLoop::fireDueTimers() {
    const auto now = Clock::now();
    std::vector<std::pair<Clock::time_point, TimerId>> due;
    for (const auto& [id, timer] : timers_)
        if (timer.due <= now) due.emplace_back(timer.due, id);
    // Timers that fall due in one turn fire in the order they were due (ties: scheduling order).
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;  // cancelled by an earlier timer of this turn
        Task task = std::move(it->second.task);
        timers_.erase(it);
        task();
    }
}

void RunLoop::runPostedTasks() {
    // Tasks posted while the batch runs wait for the next turn, so a task that re-posts itself
    // cannot starve timers, sources or the layout pass.
    std::vector<Task> batch;
    batch.swap(tasks_);
    for (auto& task : batch) task();
}

void RunLoop::performSources() {
    // Usually the loop has one source: run it without copying the list.
    if (sources_.size() == 1) {
        sources_.front()->perform();
        return;
    }
    const auto sources = sources_;
    for (RunLoopSource* source : sources)
        if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) source->perform();
}

void RunLoop::notifyBatchObservers() {
    // Ids only grow, so the observers added during this pass are those from `firstAdded` on: they
    // wait for the next batch. Each step looks the map up again, as an observer may remove others.
    const ObserverId firstAdded = nextObserverId_;
    for (auto it = observers_.begin(); it != observers_.end() && it->first < firstAdded;) {
        const ObserverId id = it->first;
        Task observer = it->second;  // a copy: the observer may remove itself
        observer();
        it = observers_.upper_bound(id);
    }
}

void RunLoop::runOnce() {
    fireDueTimers();
    runPostedTasks();
    performSources();
    notifyBatchObservers();
}

void RunLoop::waitUntil(Clock::time_point deadline) {
    if (!tasks_.empty()) return;
    for (const auto& entry : timers_) deadline = std::min(deadline, entry.second.due);
    const auto now = Clock::now();
    if (deadline <= now) return;
    auto bound = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    if (bound.count() == 0) bound = std::chrono::milliseconds(1);
    for (RunLoopSource* source : sources_) {
        if (source->isActive()) {
            source->waitForActivity(bound);
            return;
        }
    }
    std::this_thread::sleep_for(deadline - now);
}

void RunLoop::run() {
    stopRequested_ = false;
    while (!stopRequested_) {
        runOnce();
        if (stopRequested_) break;
        waitUntil(Clock::now() + std::chrono::milliseconds(100));
    }
}

void RunLoop::stop() { stopRequested_ = true; }

bool RunLoop::runUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        runOnce();
        if (predicate()) return true;
        if (!hasPendingWork() || Clock::now() >= deadline) return false;
        waitUntil(deadline);
    }
}

void RunLoop::runFor(std::chrono::milliseconds duration) {
    const auto deadline = Clock::now() + duration;
    do {
        runOnce();
        waitUntil(deadline);
    } while (Clock::now() < deadline);
}

}  // namespace quil_platform
