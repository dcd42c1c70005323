// The session against servers that misbehave on purpose: they trickle, stall, or send headers no
// client should have to hold.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>
#include <string>

#include "platform/net/Reachability.h"
#include "tests/platform/net/HostileServer.h"
#include "tests/platform/net/LoopbackFixture.h"

using namespace quil_platform;

namespace {

using namespace std::chrono_literals;
using Kind = NetworkError::Kind;

// Adds nothing to LoopbackFixture: each test gets the shared sandbox and a fresh session, and
// builds its own HostileServer on another loopback port.
class HostileServerTest : public LoopbackFixture {};

// The head promises 1,000,000 body bytes; at two bytes per 50 ms (about 40 bytes a second) the
// body would take hours, so it never completes within these tests.
constexpr const char* endlessReplyHead = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1000000\r\n\r\n";

TEST_F(HostileServerTest, ATricklingReplyEndsAtTheTotalTimeLimit) {
    // Two bytes every 50 ms: never slow enough to count as a stall.
    HostileServer trickle([](HostileServer::Connection& connection) {
        // Returning ends the behaviour, after which the server shuts down and closes the socket.
        if (!connection.readRequest() || !connection.send(endlessReplyHead)) return;
        // pause turns false once the server stops and send turns false once the client has closed,
        // so either ends the loop and lets the server's destructor join this worker.
        while (connection.pause(50ms) && connection.send("  ")) {
        }
    });
    // The gaps of 50 ms never exceed the 300 ms limit, so only the 900 ms limit on the whole
    // transfer can end this request.
    session().setTimeoutOverride(300ms);
    session().setResourceTimeoutOverride(900ms);
    const auto started = std::chrono::steady_clock::now();
    const DataResponse response = send(URLRequest(*URL::parse(trickle.url("/slow"))));
    const auto elapsed = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(response.error.has_value());
    EXPECT_EQ(response.error->kind(), Kind::timedOut) << response.error->localizedDescription();
    // The spaces already trickled in must not surface as a partial body.
    EXPECT_TRUE(response.body.empty());
    // At least 900 ms shows the total limit, not the 300 ms one, ended the transfer; the 10 s
    // bound catches a transfer that never ends.
    EXPECT_GE(elapsed, 900ms);
    EXPECT_LT(elapsed, 10s);
}

// The header lines of a request head, after its request line.
std::vector<std::string> headerLines(const std::string& head) {
    std::vector<std::string> lines;
    // Skips the request line. For "GET / HTTP/1.1\r\nHost: x\r\n\r\n", start is 16, the first end
    // is 23 giving "Host: x", then start 25 meets the blank line at 25 and the loop stops.
    std::size_t start = head.find("\r\n") + 2;
    for (std::size_t end; (end = head.find("\r\n", start)) != std::string::npos && end > start; start = end + 2)
        lines.push_back(head.substr(start, end - start));
    return lines;
}

TEST_F(HostileServerTest, EveryHeaderFieldGoesOutAsSetAndInItsOrder) {
    std::mutex mutex;
    std::vector<std::string> heads;
    // Loops on one connection so a request sent over a reused connection is recorded too; the
    // mutex is needed because behaviours run on worker threads while the test reads heads on the
    // main thread.
    HostileServer recorder([&](HostileServer::Connection& connection) {
        while (connection.readRequest()) {
            {
                std::lock_guard lock(mutex);
                heads.push_back(connection.request());
            }
            // A complete reply with an exact Content-Length, so the connection can carry the
            // second round.
            if (!connection.send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}")) return;
        }
    });
    URLRequest request(*URL::parse(recorder.url("/headers")));
    const std::string longValue(300, 'v');
    request.setValue("a", "X-First");
    // An empty value is expected on the wire as "X-Empty:", with nothing after the colon.
    request.setValue("", "X-Empty");
    request.setValue(longValue, "X-Long");
    request.setValue("text/plain", "Content-Type");
    request.setValue("z", "X-Last");
    // Both rounds must produce the same head, field for field.
    for (int round = 0; round < 2; ++round) EXPECT_EQ(send(request).statusCode, 200);  // the second reuses a transfer

    const std::vector<std::string> expected{"Host: " + recorder.url().substr(7, recorder.url().size() - 8),
                                            "Accept: */*", "X-First: a", "X-Empty:", "X-Long: " + longValue,
                                            "Content-Type: text/plain", "X-Last: z"};
    std::lock_guard lock(mutex);
    ASSERT_EQ(heads.size(), 2u);
    for (const std::string& head : heads) EXPECT_EQ(headerLines(head), expected) << head;
}

// The highest descriptor number in use: a new descriptor must stay below the limit.
int highestOpenDescriptor() {
    // Starts at 2 so the standard streams count even when closed; each entry of /proc/self/fd is
    // named by its descriptor number.
    int highest = 2;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    return highest;
}

// Lowers this process's descriptor limit for the life of the object.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t limit) {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        // Only the soft limit changes, and it is only ever lowered, never raised above the current
        // one.
        lowered.rlim_cur = std::min(limit, saved_.rlim_cur);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    // Restores the limits read in the constructor.
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

private:
    rlimit saved_{};
};

TEST_F(HostileServerTest, StalledRequestsQueueBehindAFewConnectionsAndCannotExhaustDescriptors) {
    HostileServer stalling([](HostileServer::Connection& connection) {
        if (connection.readRequest()) connection.holdUntilStopped();
    });
    // Opens the sandbox connection before measuring descriptors, so the request at the end can
    // reuse it and need no new descriptor.
    send(apiRequest("QuilCategories/main-categories"));  // the sandbox's connection is open already
    // Leaves room for 48 new descriptors; the server's accepted sockets live in this process too,
    // so each connection uses two, and one socket per request for 300 requests could not fit.
    const DescriptorLimit limit(static_cast<rlim_t>(highestOpenDescriptor() + 48));

    int ended = 0;
    for (int screen = 0; screen < 300; ++screen)
        session().dataTask(URLRequest(*URL::parse(stalling.url("/screen/" + std::to_string(screen)))),
                           [&ended](DataResponse) { ++ended; });
    // Waits until the session has opened as many connections as it allows for one host; the checks
    // below judge whether it got there.
    RunLoop::main().runUntil([&] { return stalling.mostConnectionsAtOnce() >= HTTPSession::maximumConnectionsPerHost; }, 10s);

    // The sandbox host must still be served while the stalled host's connections are all held.
    const DataResponse other = send(apiRequest("QuilCategories/main-categories"));
    EXPECT_EQ(other.statusCode, 200) << (other.error ? other.error->localizedDescription() : "");
    EXPECT_EQ(ended, 0) << "a queued request failed instead of waiting";
    EXPECT_LE(stalling.mostConnectionsAtOnce(), HTTPSession::maximumConnectionsPerHost);
    EXPECT_GE(stalling.connectionsAccepted(), 1);

    // Cancelling must end every queued and running request, each completion being called once.
    session().cancelAll();
    drainLoop();
    EXPECT_EQ(ended, 300);
}

// 300 screens sent a request to a server that never answers and went away: their requests stop
// holding the host's connections, so a live screen's request reaches the server at once instead of
// waiting behind them; the gone screens' completions end as cancelled, as nobody reads them.
TEST_F(HostileServerTest, RequestsOfGoneReceiversFreeTheirConnectionsForALiveOne) {
    std::atomic<int> liveRequestsSeen{0};
    HostileServer stalling([&liveRequestsSeen](HostileServer::Connection& connection) {
        while (connection.readRequest()) {
            // Every request other than /live keeps its connection silent until the server stops.
            if (!connection.request().starts_with("GET /live ")) {
                connection.holdUntilStopped();
                return;
            }
            ++liveRequestsSeen;
            if (!connection.send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}")) return;
        }
    });
    std::vector<Kind> ended;
    for (int screen = 0; screen < 300; ++screen) {
        // The only owner of this receiver goes out of scope at the end of the iteration.
        auto receiver = std::make_shared<int>(screen);
        session().dataTask(URLRequest(*URL::parse(stalling.url("/screen/" + std::to_string(screen)))), receiver,
                           [&ended](DataResponse response) {
                               if (response.error) ended.push_back(response.error->kind());
                           });
        // Waits for the first request to hold a connection before the rest are queued behind it.
        if (screen == 0)
            RunLoop::main().runUntil([&] { return stalling.mostConnectionsAtOnce() >= 1; }, 10s);
    }  // every receiver is gone at the end of its turn
    ASSERT_GE(stalling.connectionsAccepted(), 1);

    auto liveScreen = std::make_shared<int>(0);
    std::optional<DataResponse> live;
    session().dataTask(URLRequest(*URL::parse(stalling.url("/live"))), liveScreen,
                       [&live](DataResponse response) { live = std::move(response); });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return live.has_value(); }, 20s)) << "queued behind the gone screens";
    EXPECT_EQ(live->statusCode, 200);
    // Exactly one /live request reached the server, so it was sent once and not repeated.
    EXPECT_EQ(liveRequestsSeen, 1);
    drainLoop();
    // All 300 gone screens end as cancelled, and none with another error.
    EXPECT_EQ(ended, std::vector<Kind>(300, Kind::cancelled));
    EXPECT_EQ(session().tasksInFlight(), 0u);
}

// A request for a receiver that is still there keeps its place; cancelling by receiver ends only
// that receiver's requests.
TEST_F(HostileServerTest, CancellingTheRequestsOfOneReceiverLeavesTheOthers) {
    HostileServer stalling([](HostileServer::Connection& connection) {
        if (connection.readRequest()) connection.holdUntilStopped();
    });
    // The ints serve only as receivers whose identity the session can match.
    auto filter = std::make_shared<int>(1);
    auto home = std::make_shared<int>(2);
    std::vector<std::string> ended;
    // Builds a completion that records its name, with " cancelled" appended when the response was
    // cancelled.
    const auto record = [&ended](std::string who) {
        return [&ended, who](DataResponse response) { ended.push_back(who + (response.isCancelled() ? " cancelled" : "")); };
    };
    session().dataTask(URLRequest(*URL::parse(stalling.url("/filter"))), filter, record("filter"));
    session().dataTask(URLRequest(*URL::parse(stalling.url("/home"))), home, record("home"));
    session().dataTask(URLRequest(*URL::parse(stalling.url("/plain"))), record("plain"));
    // Waits until all three requests hold a connection, so cancellation hits running transfers
    // rather than queued ones.
    RunLoop::main().runUntil([&] { return stalling.mostConnectionsAtOnce() >= 3; }, 10s);
    session().cancelTasksOf(filter);
    RunLoop::main().runUntil([&] { return !ended.empty(); }, 10s);
    EXPECT_EQ(ended, std::vector<std::string>{"filter cancelled"});
    // The home request and the one without a receiver are still running.
    EXPECT_EQ(session().transfersRunning(), 2u);
    session().cancelAll();
    drainLoop();
}

// A connection that drops a request is tried once more on another connection, and no more, however
// many idle connections to the server the session still holds.
TEST_F(HostileServerTest, ADroppedRequestIsRetriedOnceAtMost) {
    std::atomic<bool> dropping{false};
    std::atomic<int> droppedRequests{0};
    HostileServer flaky([&](HostileServer::Connection& connection) {
        while (connection.readRequest()) {
            if (dropping) {
                ++droppedRequests;
                // Returning lets serve shut down and close the socket, so the client sees the
                // connection drop with no reply.
                return;  // closes the connection without a reply
            }
            if (!connection.send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}")) return;
        }
    });
    // Fill the session's pool with idle connections to the server.
    int answered = 0;
    for (long i = 0; i < HTTPSession::maximumConnectionsPerHost; ++i)
        session().dataTask(URLRequest(*URL::parse(flaky.url("/warm"))), [&answered](DataResponse response) {
            if (response.statusCode == 200) ++answered;
        });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return answered == HTTPSession::maximumConnectionsPerHost; }, 10s));

    // Set only after warming, so the warm requests all got answers and their connections are idle.
    dropping = true;
    const DataResponse response = send(URLRequest(*URL::parse(flaky.url("/tap"))));
    ASSERT_TRUE(response.error.has_value());
    EXPECT_EQ(response.error->kind(), Kind::connectionLost) << response.error->localizedDescription();
    EXPECT_GE(droppedRequests, 1);
    // The tap itself plus one retry: a third dropped request means the session retried more than
    // once.
    EXPECT_LE(droppedRequests, 2) << "one tap, one retry";
}

TEST_F(HostileServerTest, OversizedHeadersAreABadServerReply) {
    const struct {
        const char* what;
        std::function<std::string()> head;
    } cases[] = {
        {"a 2 MB header line", [] { return "HTTP/1.1 200 OK\r\nX-Big: " + std::string(2 * 1024 * 1024, 'a') + "\r\n"; }},
        {"20,000 header lines",
         [] {
             std::string head = "HTTP/1.1 200 OK\r\n";
             for (int i = 0; i < 20000; ++i) head += "X-Many-" + std::to_string(i) + ": value\r\n";
             return head;
         }},
    };
    for (const auto& c : cases) {
        // Finishes each head with a valid length and body, so the size of the head is the only
        // thing wrong with the reply.
        const std::string head = c.head() + "Content-Length: 2\r\n\r\n{}";
        // Declared after head, so this server, and the worker reading head by reference, is gone
        // before head is destroyed.
        HostileServer server([&head](HostileServer::Connection& connection) {
            // The send result is ignored because the client may close before reading the whole
            // head.
            if (connection.readRequest()) connection.send(head);
        });
        const DataResponse response = send(URLRequest(*URL::parse(server.url())));
        ASSERT_TRUE(response.error.has_value()) << c.what;
        EXPECT_EQ(response.error->kind(), Kind::invalidResponse) << c.what << ": " << response.error->localizedDescription();
        EXPECT_TRUE(response.error->localizedDescription().starts_with("The server response was not valid")) << c.what;
    }
}

}  // namespace
