/*
 * Runs each job on its own thread, tracked with a shared finished flag the thread sets after its
 * work. enqueue joins threads whose flag is set under the mutex; shutdown moves the list out under
 * the lock and joins every thread outside it.
 */
#include "sandbox/server/ConnectionThreads.h"

namespace sandbox {

void ConnectionThreads::enqueue(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    joinFinished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::move(work), finished] {
        work();
        finished->store(true);
    });
    workers_.push_back(Worker{std::move(thread), std::move(finished)});
}

void ConnectionThreads::joinFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->finished->load()) {
            // The flag is set as the thread's last step, so this join waits at most for the thread
            // to exit.
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void ConnectionThreads::shutdown() {
    std::list<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& worker : workers) worker.thread.join();
}

}  // namespace sandbox
