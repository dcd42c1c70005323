/*
 * Runs curl easy transfers on a run loop through one curl multi handle per loop, shared through
 * forLoop while anyone holds it. The run loop drives it as a source through perform and
 * waitForActivity. perform ends the transfers whose abandoned check is true, lets curl progress,
 * delivers the completed results, then times out the transfers that moved no bytes within their
 * stall timeout or passed their deadline. Each transfer ends at most once through finish, which
 * drops it from the map and the multi handle before calling back; remove() drops one without any
 * callback.
 */
#include "platform/net/CurlMultiDriver.h"

#include <algorithm>
#include <vector>

namespace quil_platform {

namespace {

void initialiseCurlOnce() {
    // Function-local static initialisation runs the global init once; its result is not checked.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

}  // namespace

std::shared_ptr<CurlMultiDriver> CurlMultiDriver::forLoop(RunLoop& loop) {
    // Weak pointers keep no driver alive: when the last holder lets go, the next call for that
    // loop makes a new driver.
    static std::map<RunLoop*, std::weak_ptr<CurlMultiDriver>> drivers;
    initialiseCurlOnce();
    if (auto existing = drivers[&loop].lock()) return existing;
    auto driver = std::make_shared<CurlMultiDriver>(loop);
    drivers[&loop] = driver;
    return driver;
}

CurlMultiDriver::CurlMultiDriver(RunLoop& loop) : loop_(loop), multi_(curl_multi_init()) {
    // With a null multi handle, add refuses every transfer.
    if (multi_ != nullptr) {
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, maximumConnectionsPerHost);
        curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, maximumKeptConnections);
    }
    loop_.addSource(this);
}

CurlMultiDriver::~CurlMultiDriver() {
    loop_.removeSource(this);
    // Transfers still registered are detached without their callbacks being called.
    for (const auto& entry : transfers_) curl_multi_remove_handle(multi_, entry.first);
    curl_multi_cleanup(multi_);
}

bool CurlMultiDriver::add(CURL* easy, std::chrono::milliseconds stallTimeout, Clock::time_point deadline,
                          Finished finished, Abandoned abandoned) {
    if (multi_ == nullptr || curl_multi_add_handle(multi_, easy) != CURLM_OK) return false;
    // The stall clock starts at the time of adding, with 0 bytes moved.
    transfers_[easy] = Transfer{std::move(finished), std::move(abandoned), stallTimeout, Clock::now(), deadline, 0};
    return true;
}

void CurlMultiDriver::remove(CURL* easy) {
    // Only handles this driver registered are detached; no callback runs.
    if (transfers_.erase(easy) > 0) curl_multi_remove_handle(multi_, easy);
}

void CurlMultiDriver::perform() {
    if (transfers_.empty()) return;
    finishAbandoned();
    int running = 0;
    curl_multi_perform(multi_, &running);
    harvestFinished();
    finishStalledOrLate();
}

void CurlMultiDriver::harvestFinished() {
    int queued = 0;
    std::vector<std::pair<CURL*, CURLcode>> done;
    // All messages are collected before any callback runs, so callbacks that add or remove handles
    // do not disturb the queue being read.
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued))
        if (message->msg == CURLMSG_DONE) done.emplace_back(message->easy_handle, message->data.result);
    for (const auto& [easy, code] : done) finish(easy, code);
}

curl_off_t CurlMultiDriver::bytesMoved(CURL* easy) {
    curl_off_t downloaded = 0;
    curl_off_t uploaded = 0;
    long headerBytes = 0;
    curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &downloaded);
    curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    curl_easy_getinfo(easy, CURLINFO_HEADER_SIZE, &headerBytes);
    // Body bytes in both directions plus header bytes; any change counts as progress.
    return downloaded + uploaded + headerBytes;
}

void CurlMultiDriver::finishStalledOrLate() {
    const auto now = Clock::now();
    std::vector<CURL*> overdue;
    for (auto& [easy, transfer] : transfers_) {
        const curl_off_t moved = bytesMoved(easy);
        if (moved != transfer.bytesMoved) {
            transfer.bytesMoved = moved;
            transfer.lastProgress = now;
        }
        // With a 30 s stall timeout, a transfer that moves no byte for 30 s is timed out even if
        // its deadline is later.
        if (now - transfer.lastProgress >= transfer.stallTimeout || now >= transfer.deadline) overdue.push_back(easy);
    }
    // Collected first and finished afterwards, so callbacks never run while the map is being
    // iterated.
    for (CURL* easy : overdue) finish(easy, CURLE_OPERATION_TIMEDOUT);
}

void CurlMultiDriver::finishAbandoned() {
    std::vector<CURL*> abandoned;
    for (const auto& [easy, transfer] : transfers_)
        if (transfer.abandoned && transfer.abandoned()) abandoned.push_back(easy);
    for (CURL* easy : abandoned) finish(easy, CURLE_ABORTED_BY_CALLBACK);
}

void CurlMultiDriver::finish(CURL* easy, CURLcode code) {
    const auto it = transfers_.find(easy);
    if (it == transfers_.end()) return;
    // The callback is moved out before the erase so it outlives the map entry; erasing first means
    // a callback that re-enters sees the transfer gone.
    Finished finished = std::move(it->second.finished);
    transfers_.erase(it);
    curl_multi_remove_handle(multi_, easy);
    finished(code);
}

std::optional<CurlMultiDriver::Clock::time_point> CurlMultiDriver::nearestDeadline() const {
    std::optional<Clock::time_point> nearest;
    for (const auto& entry : transfers_) {
        // Each transfer is due at the earlier of its stall limit and its deadline.
        const auto deadline = std::min(entry.second.lastProgress + entry.second.stallTimeout, entry.second.deadline);
        if (!nearest || deadline < *nearest) nearest = deadline;
    }
    return nearest;
}

void CurlMultiDriver::waitForActivity(std::chrono::milliseconds bound) {
    if (transfers_.empty()) return;
    auto wait = bound;
    if (const auto deadline = nearestDeadline()) {
        // Rounding up keeps the poll from waking just before a timeout: 2.3 ms left becomes 3 ms.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
        wait = std::min(wait, left);
    }
    // A transfer already due means no wait; the next perform times it out.
    if (wait.count() <= 0) return;
    // Capped at 60 s, which also keeps the value within int.
    const int waitMs = static_cast<int>(std::min<std::chrono::milliseconds::rep>(wait.count(), 60'000));
    curl_multi_poll(multi_, nullptr, 0, waitMs, nullptr);
}

}  // namespace quil_platform
