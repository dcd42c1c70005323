#pragma once

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/foundation/RunLoop.h"
#include "platform/net/CurlHandlePool.h"

namespace quil_platform {

// The one curl multi handle of a run loop, shared by every HTTPSession on that loop. It is the
// loop's only HTTP source, so one wait covers the sockets of all sessions (the API session and
// the image loader's) and none starves while the loop blocks on another.
// Besides curl's own time-outs it watches each transfer for stalls and for its deadline with
// millisecond precision. At most `maximumConnectionsPerHost` connections go to one host at a time;
// further transfers to it wait in curl's queue (their stall watch and deadline run meanwhile), so
// no number of stalled requests can use up the process's descriptors.
class CurlMultiDriver : public RunLoopSource {
public:
    using Clock = std::chrono::steady_clock;
    using Finished = std::function<void(CURLcode)>;
    // True once nobody will read the transfer's reply.
    using Abandoned = std::function<bool()>;

    static std::shared_ptr<CurlMultiDriver> forLoop(RunLoop& loop);

    explicit CurlMultiDriver(RunLoop& loop);
    ~CurlMultiDriver() override;
    CurlMultiDriver(const CurlMultiDriver&) = delete;
    CurlMultiDriver& operator=(const CurlMultiDriver&) = delete;

    static constexpr long maximumConnectionsPerHost = 6;
    // Open connections kept for later transfers: a full set for two hosts (the API's and the
    // images'). Left to itself curl keeps four per transfer in progress, so the one request a
    // screen starts with closed connections its burst of images then opened again.
    static constexpr long maximumKeptConnections = 2 * maximumConnectionsPerHost;

    // Starts the transfer. `finished` runs inside perform() once it ends, or with
    // CURLE_OPERATION_TIMEDOUT once it has moved no byte for `stallTimeout` or `deadline` has
    // passed; the handle has left the multi handle by then.
    // An `abandoned` transfer is ended at the start of the next perform(), before curl hands out
    // connections, with CURLE_ABORTED_BY_CALLBACK: it holds no connection slot meanwhile.
    bool add(CURL* easy, std::chrono::milliseconds stallTimeout, Clock::time_point deadline, Finished finished,
             Abandoned abandoned = {});
    // Stops the transfer; its `finished` never runs.
    void remove(CURL* easy);

    // The easy handles of this loop's transfers, reused from one transfer to the next.
    const std::shared_ptr<CurlHandlePool>& handlePool() const { return handlePool_; }

    bool isActive() const override { return !transfers_.empty(); }
    void perform() override;
    void waitForActivity(std::chrono::milliseconds bound) override;

private:
    struct Transfer {
        Finished finished;
        Abandoned abandoned;
        std::chrono::milliseconds stallTimeout;
        Clock::time_point lastProgress;
        Clock::time_point deadline;
        curl_off_t bytesMoved = 0;
    };

    void harvestFinished();
    void finishStalledOrLate();
    void finishAbandoned();
    void finish(CURL* easy, CURLcode code);
    std::optional<Clock::time_point> nearestDeadline() const;
    static curl_off_t bytesMoved(CURL* easy);

    RunLoop& loop_;
    std::shared_ptr<CurlHandlePool> handlePool_ = std::make_shared<CurlHandlePool>();
    CURLM* multi_;
    std::map<CURL*, Transfer> transfers_;
};

}  // namespace quil_platform
