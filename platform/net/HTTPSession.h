#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/net/DataResponse.h"
#include "platform/net/URLRequest.h"

namespace quil_platform {

class RunLoop;
class CurlMultiDriver;

// Sends requests over libcurl's multi interface, driven by a run loop: no threads. Every
// completion runs later as a task on that loop, exactly once, never inside the call that started
// the task. TLS is always verified, redirects are followed (credentials stay with their origin), nothing is cached, and no header is
// added that the request did not set (no User-Agent; curl's "Accept: */*" stays unless the
// request sets its own Accept).
class HTTPSession {
public:
    using TaskId = std::uint64_t;
    using Completion = std::function<void(DataResponse)>;
    // Whoever reads a request's reply (a screen's interactor). Held weakly.
    using Receiver = std::weak_ptr<const void>;

    static constexpr std::size_t maximumBodySize = 64 * 1024 * 1024;
    // The longest a request may take as a whole, redirects included, however steadily its reply
    // trickles in (the platform's resource time-out); past it the request fails as timed out.
    static constexpr std::chrono::seconds timeoutIntervalForResource{120};
    // Connections open to one host at a time; further requests to it wait their turn.
    static constexpr long maximumConnectionsPerHost = 6;

    // The session of the API requests, on RunLoop::main().
    static HTTPSession& shared();

    explicit HTTPSession(RunLoop& loop);
    // Cancels every task: undelivered completions still run, with the cancelled error.
    ~HTTPSession();
    HTTPSession(const HTTPSession&) = delete;
    HTTPSession& operator=(const HTTPSession&) = delete;

    TaskId dataTask(URLRequest request, Completion completion);
    // The same for a reply that only `receiver` reads: once the receiver is gone, the request
    // stops holding its connection slot (checked every loop turn) and ends as cancelled, so a
    // request nobody will read never keeps a live one waiting.
    TaskId dataTask(URLRequest request, Receiver receiver, Completion completion);
    // The task's completion, if it has not run yet, gets the cancelled error instead of any reply.
    void cancel(TaskId id);
    void cancelAll();
    // Cancels the tasks sent for `receiver` and no other.
    void cancelTasksOf(const Receiver& receiver);
    // Transfers running plus completions not yet delivered.
    std::size_t tasksInFlight() const;
    // Transfers still on the wire (the rest of tasksInFlight() are replies queued on the loop).
    std::size_t transfersRunning() const;

    // Test-only: replaces every later request's time-out.
    void setTimeoutOverride(std::optional<std::chrono::milliseconds> timeout);
    // Test-only: replaces the total time limit of later requests.
    void setResourceTimeoutOverride(std::optional<std::chrono::milliseconds> timeout);
    // Test-only: replaces the 64 MiB body limit for later requests.
    void setBodyLimitOverride(std::optional<std::size_t> limit);

private:
    struct Task;
    using TaskTable = std::map<TaskId, std::shared_ptr<Task>>;

    TaskId startTask(URLRequest request, std::optional<Receiver> receiver, Completion completion);
    void startTransfer(const std::shared_ptr<Task>& task);
    void transferEnded(const std::shared_ptr<Task>& task, int code);
    // Starts the next hop of a redirect; false when the reply is final (or one hop too many).
    bool followRedirect(const std::shared_ptr<Task>& task, int status, const std::string& location);
    void cancelTask(const std::shared_ptr<Task>& task);
    void queueDelivery(const std::shared_ptr<Task>& task);
    std::chrono::milliseconds timeoutFor(const URLRequest& request) const;

    RunLoop& loop_;
    std::shared_ptr<CurlMultiDriver> driver_;
    std::shared_ptr<TaskTable> tasks_;
    TaskId nextId_ = 1;
    std::optional<std::chrono::milliseconds> timeoutOverride_;
    std::optional<std::chrono::milliseconds> resourceTimeoutOverride_;
    std::optional<std::size_t> bodyLimitOverride_;
};

}  // namespace quil_platform
