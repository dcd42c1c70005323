// The session against servers that misbehave on purpose: they trickle, stall, or send headers no
// client should have to hold.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "platform/net/Reachability.h"
#include "tests/platform/net/HostileServer.h"
#include "tests/platform/net/LoopbackFixture.h"

using namespace quil_platform;

namespace {

using namespace std::chrono_literals;
using Kind = NetworkError::Kind;

class HostileServerTest : public LoopbackFixture {};

constexpr const char* endlessReplyHead = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1000000\r\n\r\n";

TEST_F(HostileServerTest, ATricklingReplyEndsAtTheTotalTimeLimit) {
    // Two bytes every 50 ms: never slow enough to count as a stall.
    HostileServer trickle([](HostileServer::Connection& connection) {
        if (!connection.readRequest() || !connection.send(endlessReplyHead)) return;
        while (connection.pause(50ms) && connection.send("  ")) {
        }
    });
    session().setTimeoutOverride(300ms);
    session().setResourceTimeoutOverride(900ms);
    const auto started = std::chrono::steady_clock::now();
    const DataResponse response = send(URLRequest(*URL::parse(trickle.url("/slow"))));
    const auto elapsed = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(response.error.has_value());
    EXPECT_EQ(response.error->kind(), Kind::timedOut) << response.error->localizedDescription();
    EXPECT_TRUE(response.body.empty());
    EXPECT_GE(elapsed, 900ms);
    EXPECT_LT(elapsed, 10s);
}

// The highest descriptor number in use: a new descriptor must stay below the limit.
int highestOpenDescriptor() {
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
        lowered.rlim_cur = std::min(limit, saved_.rlim_cur);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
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
    send(apiRequest("QuilCategories/main-categories"));  // the sandbox's connection is open already
    const DescriptorLimit limit(static_cast<rlim_t>(highestOpenDescriptor() + 48));

    int ended = 0;
    for (int screen = 0; screen < 300; ++screen)
        session().dataTask(URLRequest(*URL::parse(stalling.url("/screen/" + std::to_string(screen)))),
                           [&ended](DataResponse) { ++ended; });
    RunLoop::main().runUntil([&] { return stalling.mostConnectionsAtOnce() >= HTTPSession::maximumConnectionsPerHost; }, 10s);

    const DataResponse other = send(apiRequest("QuilCategories/main-categories"));
    EXPECT_EQ(other.statusCode, 200) << (other.error ? other.error->localizedDescription() : "");
    EXPECT_EQ(ended, 0) << "a queued request failed instead of waiting";
    EXPECT_LE(stalling.mostConnectionsAtOnce(), HTTPSession::maximumConnectionsPerHost);
    EXPECT_GE(stalling.connectionsAccepted(), 1);

    session().cancelAll();
    drainLoop();
    EXPECT_EQ(ended, 300);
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
        const std::string head = c.head() + "Content-Length: 2\r\n\r\n{}";
        HostileServer server([&head](HostileServer::Connection& connection) {
            if (connection.readRequest()) connection.send(head);
        });
        const DataResponse response = send(URLRequest(*URL::parse(server.url())));
        ASSERT_TRUE(response.error.has_value()) << c.what;
        EXPECT_EQ(response.error->kind(), Kind::invalidResponse) << c.what << ": " << response.error->localizedDescription();
        EXPECT_TRUE(response.error->localizedDescription().starts_with("The server response was not valid")) << c.what;
    }
}

}  // namespace
