/*
 * Tests HTTPSession against a local test server and against scripted hostile servers. Requests go
 * out with only the headers the caller set. Replies come back as a DataResponse with status,
 * headers, body and duration, and each completion runs exactly once, later, on the main RunLoop.
 * The tests cover connection reuse between bursts, cancelling one or all tasks, timeouts, broken
 * and refused connections, body size limits, and the redirect rules for method, body and
 * credentials within and across origins. Reachability's offline answer and its loopback answers
 * are checked in an isolated network namespace.
 */
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "platform/net/ParameterEncoding.h"
#include "platform/net/Reachability.h"
#include "platform/net/RedirectRule.h"
#include "tests/platform/net/HostileServer.h"
#include "tests/platform/net/LoopbackFixture.h"

using namespace quil_platform;

namespace {

using namespace std::chrono_literals;
using Kind = NetworkError::Kind;

// Gives the tests below their own name. The session, the server and the request helpers all come
// from LoopbackFixture.
class HTTPSessionTest : public LoopbackFixture {};

TEST_F(HTTPSessionTest, GetDeliversStatusHeadersAndBody) {
    const DataResponse response = send(apiRequest("/QuilCategories/main-categories"));
    EXPECT_FALSE(response.error.has_value()) << response.error->localizedDescription();
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.value("content-type"), "application/json");
    EXPECT_NE(response.body.find("uploads/categories/health.png"), std::string::npos);
    // The duration must be above zero even for a fast local reply.
    EXPECT_GT(response.duration.count(), 0);

    // The server records each request it received, so each test checks what went over the wire as
    // well as the reply.
    const auto requests = server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/QuilCategories/main-categories");
}

TEST_F(HTTPSessionTest, PostSendsTheFormBodyWithItsContentType) {
    URLRequest request = apiRequest("SDKAuth/auth", false);
    request.method = HTTPMethod::POST;
    request.setValue("iOS", "User-Agent");
    // encodeURL puts the form in the body and sets its Content-Type. The space in 'device 1' goes
    // out as %20.
    ParameterEncoding::encodeURL(request, {{"ClientId", QUIL_CLIENT_ID_VALUE}, {"deviceId", "device 1"}});
    const DataResponse response = send(request);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_NE(response.body.find("\"modules\":[1,4]"), std::string::npos) << response.body;

    const auto recorded = server().requests().at(0);
    EXPECT_EQ(recorded.method, "POST");
    EXPECT_EQ(recorded.body, std::string("ClientId=") + QUIL_CLIENT_ID_VALUE + "&deviceId=device%201");
    EXPECT_EQ(recorded.header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(recorded.header("User-Agent"), "iOS");
    // No Expect header may be added, even for a POST that has a body.
    EXPECT_EQ(recorded.header("Expect"), std::nullopt);
}

TEST_F(HTTPSessionTest, SendsNoHeaderTheRequestDidNotSet) {
    // Neither a GET nor a POST with a raw body may gain a User-Agent, Expect or Content-Type that
    // the request did not set. Authorization is expected on both requests, although neither
    // request sets it here.
    URLRequest get = apiRequest("QuilCategories/main-categories");
    send(get);
    URLRequest post = apiRequest("QuilCategories/main-categories");
    post.method = HTTPMethod::POST;
    post.body = "raw";
    send(post);
    const auto requests = server().requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& recorded : requests) {
        EXPECT_EQ(recorded.header("User-Agent"), std::nullopt) << recorded.method;
        EXPECT_EQ(recorded.header("Expect"), std::nullopt) << recorded.method;
        EXPECT_EQ(recorded.header("Content-Type"), std::nullopt) << recorded.method;
        EXPECT_EQ(recorded.header("Authorization"), QUIL_SDK_AUTHORIZATION_VALUE);
    }
    EXPECT_EQ(requests[1].body, "raw");
}

TEST_F(HTTPSessionTest, ReusedTransfersCarryNothingOverFromTheRequestBefore) {
    // A HEAD with its own header, then a PUT with a body, then a plain GET. If settings carried
    // over between transfers, the PUT would carry X-Trace, or the GET would carry a body or lose
    // its response body after the HEAD.
    URLRequest head = apiRequest("QuilCategories/main-categories");
    head.method = HTTPMethod::HEAD;
    head.setValue("only-on-head", "X-Trace");
    URLRequest put = apiRequest("QuilCategories/main-categories");
    put.method = HTTPMethod::PUT;
    put.body = "payload";
    // A HEAD reply carries no body.
    EXPECT_TRUE(send(head).body.empty());
    send(put);
    const DataResponse get = send(apiRequest("QuilCategories/main-categories"));
    EXPECT_NE(get.body.find("uploads/categories/health.png"), std::string::npos);

    const auto requests = server().requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].method, "PUT");
    EXPECT_EQ(requests[1].header("X-Trace"), std::nullopt);
    EXPECT_EQ(requests[2].method, "GET");
    EXPECT_EQ(requests[2].body, "");
    EXPECT_EQ(requests[2].header("X-Trace"), std::nullopt);
}

// A screen's lone first request, then its burst of images: each burst finds the connections the
// one before it opened still open, however few transfers ran in between.
TEST_F(HTTPSessionTest, KeepsItsConnectionsOpenBetweenBursts) {
    // One burst asks for as many images as the session may have open to one host at once.
    constexpr int burstSize = HTTPSession::maximumConnectionsPerHost;
    std::atomic<int> imagesAsked{0};
    // The server runs this callback for each accepted connection, reading and answering requests
    // on it until the client closes it or a send fails.
    HostileServer keepingAlive([&imagesAsked](HostileServer::Connection& connection) {
        while (connection.readRequest()) {
            // An image is answered once its whole burst has been asked, so the burst needs a
            // connection for each of its requests.
            if (connection.request().starts_with("GET /image")) {
                // Rounds the count up to the end of the current burst. With a burst of, say, 4 and
                // 5 images already asked, this request computes (5/4+1)*4 = 8 and waits until 8
                // have been asked.
                const int burstEnd = (imagesAsked++ / burstSize + 1) * burstSize;
                // Polls in 1 ms steps and stops early if pause returns false.
                while (imagesAsked < burstEnd && connection.pause(1ms)) {
                }
            }
            if (!connection.send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}")) return;
        }
    });
    // Starts one burst, counts the 200 replies, and runs the main loop until all of them arrive or
    // 10 s pass.
    const auto burst = [&] {
        int answered = 0;
        for (int i = 0; i < burstSize; ++i)
            session().dataTask(URLRequest(*URL::parse(keepingAlive.url("/image"))), [&answered](DataResponse response) {
                if (response.statusCode == 200) ++answered;
            });
        return RunLoop::main().runUntil([&] { return answered == burstSize; }, 10s);
    };
    ASSERT_TRUE(burst());
    // The first burst needs one connection per request, so exactly that many connections are
    // accepted.
    EXPECT_EQ(keepingAlive.connectionsAccepted(), burstSize);
    // Each visit sends a single request and then another burst. If idle connections were closed in
    // between, later bursts would open new ones and the final count would grow.
    for (int visit = 0; visit < 3; ++visit) {
        EXPECT_EQ(send(URLRequest(*URL::parse(keepingAlive.url("/categories")))).statusCode, 200);
        ASSERT_TRUE(burst());
    }
    EXPECT_EQ(keepingAlive.connectionsAccepted(), burstSize);
}

TEST_F(HTTPSessionTest, CompletionRunsLaterOnTheLoopExactlyOnce) {
    int calls = 0;
    session().dataTask(apiRequest("QuilCategories/main-categories"), [&](DataResponse) { ++calls; });
    URLRequest badHeader = apiRequest("QuilCategories/main-categories");
    // A CR LF inside a header value would start a second header. The request must therefore end in
    // an error without being sent.
    badHeader.setValue("v\r\nX-Injected: 1", "AppVersion");
    std::optional<DataResponse> rejected;
    session().dataTask(badHeader, [&](DataResponse response) { rejected = std::move(response); });
    // An ftp URL is not handled either. It too fails with Kind::other, delivered through the loop.
    URLRequest otherScheme(*URL::parse("ftp://127.0.0.1/file"));
    std::optional<DataResponse> unsupported;
    session().dataTask(otherScheme, [&](DataResponse response) { unsupported = std::move(response); });

    // dataTask never calls back before it returns, even for a request it refuses. All three tasks
    // count as in flight until the loop runs.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(rejected.has_value());
    EXPECT_FALSE(unsupported.has_value());
    EXPECT_EQ(session().tasksInFlight(), 3u);

    drainLoop();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(rejected.has_value());
    EXPECT_EQ(rejected->error->kind(), Kind::other);
    ASSERT_TRUE(unsupported.has_value());
    EXPECT_EQ(unsupported->error->kind(), Kind::other);
    EXPECT_EQ(session().tasksInFlight(), 0u);
    EXPECT_EQ(server().requests().size(), 1u) << "the request with a broken header must not be sent";
}

TEST_F(HTTPSessionTest, HundredRequestsInFlightAllCompleteOnTheLoopThread) {
    constexpr int count = 100;
    std::vector<int> calls(count, 0);
    std::vector<std::optional<int>> statuses(count);
    // loopThread is taken on the thread that later runs the main loop through runUntil.
    const auto loopThread = std::this_thread::get_id();
    bool allOnLoopThread = true;
    for (int i = 0; i < count; ++i) {
        session().dataTask(apiRequest("QuilCategories/main-categories"), [&, i](DataResponse response) {
            ++calls[i];
            statuses[i] = response.statusCode;
            allOnLoopThread = allOnLoopThread && std::this_thread::get_id() == loopThread;
        });
    }
    EXPECT_EQ(session().tasksInFlight(), static_cast<std::size_t>(count));
    // Drives the main loop until no task is in flight, with 30 s as the ceiling.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return session().tasksInFlight() == 0; }, 30s));
    EXPECT_TRUE(allOnLoopThread);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(calls[i], 1) << i;
        EXPECT_EQ(statuses[i], 200) << i;
    }
    EXPECT_EQ(server().requests().size(), static_cast<std::size_t>(count));
}

TEST_F(HTTPSessionTest, CancelAllEndsTransfersInFlightWithTheCancelledError) {
    // The reply to 'slow' is held back 5 s, so the transfer is still running when cancelAll comes.
    server().scriptNextReply("slow", sandbox::ScriptedReply::reply(200, "{}").delayedBy(5s));
    std::vector<DataResponse> received;
    session().dataTask(apiRequest("slow"), [&](DataResponse response) { received.push_back(std::move(response)); });
    // Waiting until the server has seen the request makes the cancel hit a transfer that has
    // already gone out.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return !server().requests().empty(); }, 10s));

    const auto started = std::chrono::steady_clock::now();
    session().cancelAll();
    EXPECT_TRUE(received.empty()) << "cancelAll must not call the completion itself";
    drainLoop();
    // The cancel must end the transfer well before the 5 s delay, with 2 s as the margin.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].isCancelled());
    EXPECT_EQ(received[0].error->localizedDescription(), "Request explicitly cancelled.");
    EXPECT_EQ(received[0].statusCode, std::nullopt);
    EXPECT_EQ(session().tasksInFlight(), 0u);
}

TEST_F(HTTPSessionTest, CancelAllReplacesARepliesAlreadyQueuedOnTheLoop) {
    std::vector<DataResponse> received;
    session().dataTask(apiRequest("QuilCategories/main-categories"),
                       [&](DataResponse response) { received.push_back(std::move(response)); });
    // Stop as soon as the transfer has ended: its reply is then posted but not yet delivered.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return session().transfersRunning() == 0; }, 10s));
    ASSERT_TRUE(received.empty());
    // The task still counts as in flight, because a task leaves that count when its completion is
    // delivered, not when its transfer ends.
    ASSERT_EQ(session().tasksInFlight(), 1u);

    // cancelAll replaces the queued successful reply with a cancelled one. The second call must
    // not produce a second completion.
    session().cancelAll();
    session().cancelAll();
    drainLoop();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].isCancelled());
    EXPECT_EQ(received[0].statusCode, std::nullopt);
    // Nothing of the replaced reply survives: there is no status and no body.
    EXPECT_TRUE(received[0].body.empty());
}

TEST_F(HTTPSessionTest, CancelStopsOnlyThatTask) {
    std::optional<DataResponse> first;
    std::optional<DataResponse> second;
    // dataTask returns an id, and cancel takes that id to stop only that task.
    const auto firstId = session().dataTask(apiRequest("QuilCategories/main-categories"),
                                            [&](DataResponse response) { first = std::move(response); });
    session().dataTask(apiRequest("QuilCategories/main-categories"),
                       [&](DataResponse response) { second = std::move(response); });
    session().cancel(firstId);
    drainLoop();
    session().cancel(firstId);  // already delivered: nothing happens
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isCancelled());
    EXPECT_EQ(second->statusCode, 200);
}

TEST_F(HTTPSessionTest, ADestroyedSessionStillCompletesItsTasksAsCancelled) {
    server().scriptNextReply("slow", sandbox::ScriptedReply::reply(200, "{}").delayedBy(5s));
    int calls = 0;
    bool cancelled = false;
    {
        // This session runs on the main loop and is destroyed while its slow task is still
        // running.
        HTTPSession shortLived(RunLoop::main());
        shortLived.dataTask(apiRequest("slow"), [&](DataResponse response) {
            ++calls;
            cancelled = response.isCancelled();
        });
    }
    // Destroying the session does not call the completion directly. The completion runs once, as
    // cancelled, when the loop drains.
    EXPECT_EQ(calls, 0);
    drainLoop();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cancelled);
}

TEST_F(HTTPSessionTest, AStalledReplyTimesOutAfterTheTimeout) {
    // The override shortens this session's timeout, so a 10 s stall ends after about 300 ms.
    session().setTimeoutOverride(300ms);
    server().scriptNextReply("stalled", sandbox::ScriptedReply::reply(200, "{}").delayedBy(10s));
    const auto started = std::chrono::steady_clock::now();
    const DataResponse response = send(apiRequest("stalled"));
    const auto elapsed = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(response.error.has_value());
    EXPECT_EQ(response.error->kind(), Kind::timedOut) << response.error->localizedDescription();
    EXPECT_EQ(response.statusCode, std::nullopt);
    // The elapsed time must reach the timeout but stay far below the stall.
    EXPECT_GE(elapsed, 300ms);
    EXPECT_LT(elapsed, 3s);
}

TEST_F(HTTPSessionTest, BrokenConnectionsGiveAnErrorResponse) {
    // The server closes without answering, which must give connectionLost and no status.
    server().scriptNextReply("dropped", sandbox::ScriptedReply::droppedConnection());
    const DataResponse dropped = send(apiRequest("dropped"));
    ASSERT_TRUE(dropped.error.has_value());
    EXPECT_EQ(dropped.error->kind(), Kind::connectionLost) << dropped.error->localizedDescription();
    EXPECT_EQ(dropped.statusCode, std::nullopt);

    // A close halfway through a 4096-byte body also gives connectionLost, and the partial body is
    // dropped, not returned.
    server().scriptNextReply("half", sandbox::ScriptedReply::droppedMidBody(std::string(4096, 'x')));
    const DataResponse half = send(apiRequest("half"));
    ASSERT_TRUE(half.error.has_value());
    EXPECT_EQ(half.error->kind(), Kind::connectionLost) << half.error->localizedDescription();
    EXPECT_TRUE(half.body.empty());

    // A later request still succeeds after the two broken connections.
    const DataResponse after = send(apiRequest("QuilCategories/main-categories"));
    EXPECT_EQ(after.statusCode, 200);
}

TEST_F(HTTPSessionTest, ARefusedConnectionGivesCannotConnect) {
    // A bound socket that does not listen refuses connections, and keeps its port taken meanwhile.
    const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    // Port 0 in the zeroed address lets the kernel pick a free port, and getsockname then reads
    // back which one it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x";

    const DataResponse response = send(URLRequest(*URL::parse(url)));
    ::close(socketFd);
    ASSERT_TRUE(response.error.has_value());
    EXPECT_EQ(response.error->kind(), Kind::cannotConnect) << response.error->localizedDescription();
    EXPECT_EQ(response.statusCode, std::nullopt);
}

TEST_F(HTTPSessionTest, BodiesOverTheLimitFailAsInvalidResponse) {
    // With a 1000-byte limit, exactly 1000 bytes are accepted. 1001 bytes sent with a length, and
    // 5000 bytes sent in chunks, both fail.
    session().setBodyLimitOverride(1000);
    server().scriptNextReply("exact", sandbox::ScriptedReply::reply(200, std::string(1000, 'a')));
    EXPECT_EQ(send(apiRequest("exact")).body.size(), 1000u);

    server().scriptNextReply("sized", sandbox::ScriptedReply::reply(200, std::string(1001, 'a')));
    server().scriptNextReply("chunked", sandbox::ScriptedReply::reply(200, std::string(5000, 'a')).inChunks());
    for (const char* path : {"sized", "chunked"}) {
        const DataResponse response = send(apiRequest(path));
        ASSERT_TRUE(response.error.has_value()) << path;
        EXPECT_EQ(response.error->kind(), Kind::invalidResponse) << path;
        // A body over the limit is never handed over in part.
        EXPECT_TRUE(response.body.empty()) << path;
    }
}

TEST_F(HTTPSessionTest, TheRealLimitIs64MiB) {
    // Without an override the session's own maximumBodySize applies, so one byte more than that
    // must fail.
    server().scriptNextReply("huge", sandbox::ScriptedReply::reply(200, std::string(HTTPSession::maximumBodySize + 1, 'a')));
    const DataResponse response = send(apiRequest("huge"));
    ASSERT_TRUE(response.error.has_value());
    EXPECT_EQ(response.error->kind(), Kind::invalidResponse);
}

TEST_F(HTTPSessionTest, RedirectsAreFollowed) {
    // The Location is a path on the same server, so the second request keeps the same origin.
    server().scriptNextReply("moved", sandbox::ScriptedReply::reply(302).withHeader(
                                          "Location", "/sdk/api/v1/QuilCategories/main-categories"));
    const DataResponse response = send(apiRequest("moved"));
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_NE(response.body.find("health.png"), std::string::npos);
    const auto requests = server().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].header("SDK-Secret"), QUIL_SDK_SECRET_VALUE);  // same origin: credentials stay
    EXPECT_EQ(requests[1].header("Authorization"), QUIL_SDK_AUTHORIZATION_VALUE);
}

TEST_F(HTTPSessionTest, CredentialsNeverFollowARedirectToAnotherOrigin) {
    const std::string elsewhere =
        "http://localhost:" + std::to_string(server().port()) + "/sdk/api/v1/QuilCategories/main-categories";
    server().scriptNextReply("away", sandbox::ScriptedReply::reply(307).withHeader("Location", elsewhere));
    URLRequest request = apiRequest("away");
    request.setValue("v3", "AppVersion");
    const DataResponse response = send(request);
    EXPECT_EQ(response.statusCode, 401);  // the sandbox's answer to a request without credentials
    // response.request stays the request as it was made, not the redirected one.
    EXPECT_EQ(response.request.url.absoluteString(), request.url.absoluteString());

    const auto requests = server().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].header("Host"), "localhost:" + std::to_string(server().port()));
    EXPECT_EQ(requests[1].header("SDK-Secret"), std::nullopt);
    EXPECT_EQ(requests[1].header("Authorization"), std::nullopt);
    // Ordinary headers such as AppVersion still follow the redirect.
    EXPECT_EQ(requests[1].header("AppVersion"), "v3");
}

TEST_F(HTTPSessionTest, RedirectMethodsFollowTheStatus) {
    struct Case {
        int status;
        const char* expectedMethod;
        const char* expectedBody;
    };
    // A POST redirected within the same origin becomes a GET with no body and no Content-Type for
    // 302 and 303. For 307 and 308 it repeats as a POST with its body.
    for (const Case& c : {Case{303, "GET", ""}, Case{302, "GET", ""}, Case{307, "POST", "a=1"}, Case{308, "POST", "a=1"}}) {
        SCOPED_TRACE(c.status);
        // clearRequests empties the record, so each case counts only its own two requests.
        server().clearRequests();
        server().scriptNextReply("form", sandbox::ScriptedReply::reply(c.status).withHeader("Location", "landing"));
        server().scriptNextReply("landing", sandbox::ScriptedReply::reply(200, "{}"));
        URLRequest request = apiRequest("form");
        request.method = HTTPMethod::POST;
        ParameterEncoding::encodeURL(request, {{"a", 1}});
        EXPECT_EQ(send(request).statusCode, 200);
        const auto requests = server().requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[1].path, "/landing");
        EXPECT_EQ(requests[1].method, c.expectedMethod);
        EXPECT_EQ(requests[1].body, c.expectedBody);
        EXPECT_EQ(requests[1].header("Content-Type").has_value(), std::string(c.expectedMethod) == "POST");
    }
}

// To another origin ("localhost" for "127.0.0.1"), a redirect goes on only when the next request
// carries no body: every other redirect fails as a transport error and nothing more is sent.
TEST_F(HTTPSessionTest, ARedirectToAnotherOriginNeverCarriesABody) {
    struct Case {
        HTTPMethod method;
        int status;
        const char* nextMethod;  // nullptr: refused
    };
    const HTTPMethod methods[] = {HTTPMethod::GET, HTTPMethod::HEAD, HTTPMethod::POST, HTTPMethod::PUT,
                                  HTTPMethod::DELETE_, HTTPMethod::PATCH};
    // GET and HEAD follow as themselves. 303 turns any other method into GET, while 301 and 302 do
    // so only for POST. Everything else is refused, for example PATCH with 301, or any method with
    // a body under 307 or 308.
    const auto expected = [](HTTPMethod method, int status) -> const char* {
        if (method == HTTPMethod::GET) return "GET";
        if (method == HTTPMethod::HEAD) return "HEAD";
        if (status == 303) return "GET";
        if (method == HTTPMethod::POST && (status == 301 || status == 302)) return "GET";
        return nullptr;
    };
    std::vector<Case> cases;
    // Six methods by five statuses make 30 cases.
    for (HTTPMethod method : methods)
        for (int status : {301, 302, 303, 307, 308}) cases.push_back({method, status, expected(method, status)});

    const std::string elsewhere = "http://localhost:" + std::to_string(server().port()) + "/sdk/api/v1/landing";
    for (const Case& c : cases) {
        SCOPED_TRACE(toString(c.method) + " " + std::to_string(c.status));
        server().clearRequests();
        server().scriptNextReply("form", sandbox::ScriptedReply::reply(c.status).withHeader("Location", elsewhere));
        // The landing reply is scripted only for the cases that should reach it.
        if (c.nextMethod) server().scriptNextReply("landing", sandbox::ScriptedReply::reply(200, "{}"));
        URLRequest request = apiRequest("form");
        request.method = c.method;
        // Every method except GET and HEAD carries a form body, so its redirect would carry that
        // body too unless it becomes a GET.
        if (c.method != HTTPMethod::GET && c.method != HTTPMethod::HEAD)
            ParameterEncoding::encodeURL(request, {{"ClientId", "id-1"}, {"deviceId", "device-1"}});
        const DataResponse response = send(request);
        const auto requests = server().requests();
        if (c.nextMethod == nullptr) {
            ASSERT_TRUE(response.error.has_value());
            EXPECT_EQ(response.error->kind(), Kind::other);
            EXPECT_FALSE(response.statusCode.has_value());
            EXPECT_EQ(requests.size(), 1u) << "nothing may reach the other origin";
            continue;
        }
        EXPECT_EQ(response.statusCode, 200);
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[1].method, c.nextMethod);
        // A followed request to the other origin carries neither the body nor the credentials.
        EXPECT_EQ(requests[1].body, "");
        EXPECT_EQ(requests[1].header("SDK-Secret"), std::nullopt);
        EXPECT_EQ(requests[1].header("Authorization"), std::nullopt);
    }
}

TEST_F(HTTPSessionTest, ARedirectLoopEndsInATransportError) {
    // Scripts maximumRedirects + 1 replies of 302: one for the first request and one for each
    // allowed redirect. With a maximum of 3, four requests are sent and the fourth 302 is one
    // redirect too many.
    for (int i = 0; i <= RedirectRule::maximumRedirects; ++i)
        server().scriptNextReply("loop", sandbox::ScriptedReply::reply(302).withHeader("Location", "loop"));
    const DataResponse response = send(apiRequest("loop"));
    ASSERT_TRUE(response.error.has_value());
    EXPECT_EQ(response.error->kind(), Kind::other);
    EXPECT_FALSE(response.statusCode.has_value());
    EXPECT_EQ(server().requests().size(), static_cast<std::size_t>(RedirectRule::maximumRedirects + 1));
}

TEST_F(HTTPSessionTest, ErrorStatusesAreRepliesNotTransportErrors) {
    // A 500 with a body that is not JSON is still a normal reply: no error, and the status and
    // body as sent.
    server().scriptNextReply("broken", sandbox::ScriptedReply::reply(500, "not json"));
    const DataResponse response = send(apiRequest("broken"));
    EXPECT_FALSE(response.error.has_value());
    EXPECT_EQ(response.statusCode, 500);
    EXPECT_EQ(response.body, "not json");
}

// In a network namespace of its own a process has nothing but the loopback interface: offline,
// while a server on loopback stays reachable. Needs the right to make namespaces (root).
TEST(ReachabilityTest, OnlyLoopbackMeansOfflineButALoopbackServerIsReachable) {
    // This exit code tells the parent that the child could not build the isolated network, so the
    // test is skipped instead of failing.
    constexpr int cannotIsolate = 77;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (unshare(CLONE_NEWNET) != 0) _exit(cannotIsolate);
        // A new network namespace starts with its loopback interface down. The child reads the
        // interface's flags and sets IFF_UP before any probe.
        const int control = ::socket(AF_INET, SOCK_DGRAM, 0);
        ifreq loopback{};
        std::strcpy(loopback.ifr_name, "lo");
        if (ioctl(control, SIOCGIFFLAGS, &loopback) != 0) _exit(cannotIsolate);
        loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
        if (ioctl(control, SIOCSIFFLAGS, &loopback) != 0) _exit(cannotIsolate);
        Reachability::force(std::nullopt);  // forget the parent's last probe
        // Each failed check sets one bit of the exit code, and the message below explains the
        // bits.
        int wrong = 0;
        if (Reachability::isReachable()) wrong |= 1;
        if (Reachability::isReachable("sdk.quil.example")) wrong |= 2;
        // Every loopback form must still count as reachable: IPv4 addresses in 127/8, the name
        // localhost, and IPv6 ::1 with or without brackets.
        for (const char* host : {"127.0.0.1", "127.8.9.10", "localhost", "::1", "[::1]"})
            if (!Reachability::isReachable(host)) wrong |= 4;
        _exit(wrong);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that crashed instead of exiting fails here rather than being read as a result.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == cannotIsolate) GTEST_SKIP() << "no network namespace for this process";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: loopback counted as a network; 2: a remote host reachable offline; "
                                         "4: a loopback server unreachable";
}

TEST(ReachabilityTest, TestsCanForceTheAnswerEvenForLoopback) {
    // force overrides the probe even for loopback hosts. Passing nullopt returns to real probing,
    // where loopback is reachable again.
    Reachability::force(false);
    EXPECT_FALSE(Reachability::isReachable());
    EXPECT_FALSE(Reachability::isReachable("127.0.0.1"));
    Reachability::force(true);
    EXPECT_TRUE(Reachability::isReachable("sdk.quil.example"));
    Reachability::force(std::nullopt);
    EXPECT_TRUE(Reachability::isReachable("127.0.0.1"));
    // isLoopbackHost refuses names that only begin with a loopback form, a private address, ::2
    // and the empty host.
    for (const char* host : {"127.0.0.1.example", "localhost.example", "10.0.0.1", "::2", ""})
        EXPECT_FALSE(Reachability::isLoopbackHost(host)) << host;
}

}  // namespace
