/*
 * Runs HTTP data tasks on one run loop. Each task gets a CurlTransfer that is handed to the loop's
 * shared CurlMultiDriver. The driver's finish callback leads to transferEnded, which either
 * follows a redirect with a new transfer for the same task or queues the delivery. Tasks stay in a
 * shared table keyed by id until their posted delivery erases them, and cancel, cancelAll and
 * cancelTasksOf find them there. Completions run only from a job posted to the loop, never inside
 * the call that starts or cancels a task.
 */
#include "platform/net/HTTPSession.h"

#include "platform/foundation/RunLoop.h"
#include "platform/net/CurlMultiDriver.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/RedirectRule.h"

namespace quil_platform {

// The session's advertised per-host limit must equal the driver's, since the driver is what sets
// the connection cap.
static_assert(HTTPSession::maximumConnectionsPerHost == CurlMultiDriver::maximumConnectionsPerHost);

struct HTTPSession::Task {
    Task(TaskId id_, URLRequest request, Completion completion_)
        : id(id_), response(std::move(request)), completion(std::move(completion_)) {}

    // Runs the completion once: with the cancelled error if the task was cancelled meanwhile.
    void deliver() {
        // An empty completion means it has already run, so a second deliver does nothing.
        if (!completion) return;
        // A task cancelled after its reply arrived loses the status, headers and body, and reports
        // only the cancelled error.
        if (cancelled) clearReply(NetworkError::cancelledError());
        Completion run = std::move(completion);
        // A moved-from std::function is left in an unspecified state; setting it to null
        // explicitly is what makes the check above hold.
        completion = nullptr;
        run(std::move(response));
    }

    // Forgets whatever reply arrived so far, leaving only `error` (if any) in the response.
    void clearReply(std::optional<NetworkError> error) {
        response.statusCode.reset();
        response.headers.removeAll();
        response.body.clear();
        response.error = std::move(error);
    }

    // The request on the wire: the caller's until a redirect replaces it.
    const URLRequest& current() const { return redirected ? *redirected : response.request; }

    void stopClock() {
        response.duration =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - startedAt);
    }

    bool isFor(const Receiver& other) const {
        // Two weak pointers name the same object when neither is owner-ordered before the other,
        // and this still works after the object has expired.
        return receiver && !receiver->owner_before(other) && !other.owner_before(*receiver);
    }
    bool receiverGone() const { return receiver && receiver->expired(); }

    TaskId id;
    std::optional<Receiver> receiver;
    // Its `request` stays the request as the caller made it.
    DataResponse response;
    Completion completion;
    std::optional<URLRequest> redirected;
    int redirects = 0;
    std::unique_ptr<CurlTransfer> transfer;
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point deadline;
    bool cancelled = false;
    bool deliveryQueued = false;
};

HTTPSession& HTTPSession::shared() {
    static HTTPSession session(RunLoop::main());
    return session;
}

HTTPSession::HTTPSession(RunLoop& loop)
    : loop_(loop), driver_(CurlMultiDriver::forLoop(loop)), tasks_(std::make_shared<TaskTable>()) {}

HTTPSession::~HTTPSession() { cancelAll(); }

HTTPSession::TaskId HTTPSession::dataTask(URLRequest request, Completion completion) {
    return startTask(std::move(request), std::nullopt, std::move(completion));
}

HTTPSession::TaskId HTTPSession::dataTask(URLRequest request, Receiver receiver, Completion completion) {
    return startTask(std::move(request), std::move(receiver), std::move(completion));
}

HTTPSession::TaskId HTTPSession::startTask(URLRequest request, std::optional<Receiver> receiver, Completion completion) {
    const TaskId id = nextId_++;
    auto task = std::make_shared<Task>(id, std::move(request), std::move(completion));
    task->receiver = std::move(receiver);
    task->response.start = std::chrono::system_clock::now();
    // The resource deadline counts from when the task was created and covers every redirect hop.
    // For example, an override of 30000 ms gives startedAt plus 30 s for all hops together.
    task->deadline = task->startedAt + resourceTimeoutOverride_.value_or(timeoutIntervalForResource);
    // The task goes into the table before startTransfer, so that a setup failure's queued delivery
    // has an entry to erase.
    tasks_->emplace(id, task);
    startTransfer(task);
    return id;
}

std::chrono::milliseconds HTTPSession::timeoutFor(const URLRequest& request) const {
    const auto timeout = timeoutOverride_.value_or(request.timeoutInterval);
    // A zero or negative timeout falls back to 60 s: an override of 0 ms becomes 60000 ms. This
    // value is both the transfer's stall limit and its connect limit.
    return timeout.count() > 0 ? timeout : std::chrono::milliseconds(60000);
}

void HTTPSession::startTransfer(const std::shared_ptr<Task>& task) {
    const auto timeout = timeoutFor(task->current());
    // The transfer is built from current(), so after a redirect it uses the new URL and method.
    auto transfer = std::make_unique<CurlTransfer>(
        task->current(), CurlTransfer::Limits{timeout, bodyLimitOverride_.value_or(maximumBodySize)},
        driver_->handlePool());
    if (transfer->setupError()) {
        task->response.error = transfer->setupError();
        queueDelivery(task);
        return;
    }
    CURL* easy = transfer->handle();
    task->transfer = std::move(transfer);
    CurlMultiDriver::Abandoned abandoned;
    // The copied weak pointer lets the driver check whether the receiver has expired without
    // touching the task.
    if (task->receiver) abandoned = [receiver = *task->receiver] { return receiver.expired(); };
    // The task's shared_ptr captured in the callback keeps the task alive while the driver holds
    // the transfer, even if the table has dropped it.
    if (!driver_->add(easy, timeout, task->deadline, [this, task](CURLcode code) { transferEnded(task, code); },
                      std::move(abandoned))) {
        // Dropping the transfer returns its easy handle to the pool.
        task->transfer.reset();
        task->response.error = NetworkError(NetworkError::Kind::other, "cannot start the transfer");
        queueDelivery(task);
    }
}

void HTTPSession::transferEnded(const std::shared_ptr<Task>& task, int code) {
    if (task->receiverGone()) {  // nobody reads the reply: it ends as cancelled, whatever came
        task->transfer.reset();
        task->cancelled = true;
        queueDelivery(task);
        return;
    }
    // Moves the headers into the response, and the body too only when the transfer succeeded.
    task->transfer->complete(static_cast<CURLcode>(code), task->response);
    // The redirect target is read before transfer.reset(), because the reset hands the easy handle
    // back to the pool.
    const std::optional<std::string> location = code == CURLE_OK ? task->transfer->redirectURL() : std::nullopt;
    task->transfer.reset();
    if (location && task->response.statusCode && followRedirect(task, *task->response.statusCode, *location)) return;
    queueDelivery(task);
}

bool HTTPSession::followRedirect(const std::shared_ptr<Task>& task, int status, const std::string& location) {
    // A refused redirect ends the task with the reply cleared and the error set, and the caller
    // then delivers it.
    if (RedirectRule::refuses(task->current(), status, location)) {
        task->clearReply(NetworkError(NetworkError::Kind::other, "redirect to another origin with a request body refused"));
        return false;
    }
    std::optional<URLRequest> next = RedirectRule::next(task->current(), status, location);
    if (!next) return false;
    // The hop count rises before the check, so the redirect one past maximumRedirects fails the
    // task.
    if (++task->redirects > RedirectRule::maximumRedirects) {
        task->clearReply(NetworkError(NetworkError::Kind::other, "too many redirects"));
        return false;
    }
    task->redirected = std::move(next);
    // The earlier hop's reply is dropped, so the delivered response describes only the last hop.
    task->clearReply(std::nullopt);
    startTransfer(task);
    return true;
}

void HTTPSession::queueDelivery(const std::shared_ptr<Task>& task) {
    task->stopClock();
    // This flag stops cancelTask from queueing a second delivery for the same task.
    task->deliveryQueued = true;
    // Self-contained: the delivery runs even if this session is gone by then.
    loop_.post([task, table = std::weak_ptr<TaskTable>(tasks_)] {
        // The entry is erased only while the session's table still exists.
        if (auto live = table.lock()) live->erase(task->id);
        task->deliver();
    });
}

void HTTPSession::cancelTask(const std::shared_ptr<Task>& task) {
    if (task->cancelled) return;
    task->cancelled = true;
    if (task->deliveryQueued) return;  // the queued delivery swaps in the cancelled error
    if (task->transfer) {
        // The handle leaves the driver before the transfer is freed; remove ensures the driver's
        // finished callback never runs for it afterwards.
        driver_->remove(task->transfer->handle());
        task->transfer.reset();
    }
    queueDelivery(task);
}

void HTTPSession::cancel(TaskId id) {
    const auto it = tasks_->find(id);
    if (it == tasks_->end()) return;
    cancelTask(it->second);
}

void HTTPSession::cancelAll() {
    const TaskTable tasks = *tasks_;
    // Cancelling queues deliveries but erases nothing yet; the tasks stay in the table until their
    // posted jobs run.
    for (const auto& entry : tasks) cancelTask(entry.second);
}

void HTTPSession::cancelTasksOf(const Receiver& receiver) {
    const TaskTable tasks = *tasks_;
    for (const auto& entry : tasks)
        if (entry.second->isFor(receiver)) cancelTask(entry.second);
}

// This count includes tasks whose delivery is queued but has not yet run.
std::size_t HTTPSession::tasksInFlight() const { return tasks_->size(); }

std::size_t HTTPSession::transfersRunning() const {
    std::size_t running = 0;
    // Only tasks with a live transfer count; tasks waiting for delivery or that failed setup do
    // not.
    for (const auto& entry : *tasks_)
        if (entry.second->transfer) ++running;
    return running;
}

// The override is read at every startTransfer, so it also applies to later redirect hops of tasks
// already running.
void HTTPSession::setTimeoutOverride(std::optional<std::chrono::milliseconds> timeout) { timeoutOverride_ = timeout; }

void HTTPSession::setResourceTimeoutOverride(std::optional<std::chrono::milliseconds> timeout) {
    resourceTimeoutOverride_ = timeout;
}

// Like the timeout override, this limit is read each time a transfer starts, including on redirect
// hops.
void HTTPSession::setBodyLimitOverride(std::optional<std::size_t> limit) { bodyLimitOverride_ = limit; }

}  // namespace quil_platform
