#pragma once

#include <httplib.h>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace sandbox {

// One thread per connection: keep-alive connections hold their thread while idle, so a fixed
// pool would make the 101st of 100 simultaneous clients wait for an idle connection to time out.
class ConnectionThreads : public httplib::TaskQueue {
public:
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> work) override;
    void shutdown() override;

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void joinFinished();

    std::mutex mutex_;
    std::list<Worker> workers_;
};

}  // namespace sandbox
