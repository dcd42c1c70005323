/*
 * Tests SandboxServer in two ways: through LoopbackFixture, whose server(), api(), request(),
 * send() and session() reach one started sandbox, and through servers made and started inside the
 * lifecycle tests. The fixture tests cover the loopback URLs, the two-header credential check, the
 * categories and authentication replies, 404 and 405 answers, scripted replies, the capped request
 * record and asset serving. The lifecycle tests cover startup failure, the request limit per
 * keep-alive connection, and stopping while a reply is still pending.
 */
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "BuildSettings.h"
#include "platform/foundation/RunLoop.h"
#include "platform/net/HTTPSession.h"
#include "platform/net/ParameterEncoding.h"
#include "sandbox/server/SandboxServer.h"
#include "tests/platform/net/LoopbackFixture.h"

namespace {

using namespace std::chrono_literals;

class SandboxServerTest : public LoopbackFixture {
protected:
    // Builds a form POST to the authentication route. The false given to api() leaves off the
    // credential headers, which this route answers without, as the next tests show.
    static URLRequest authRequest(const Parameters& form) {
        URLRequest auth = api("/SDKAuth/auth", false);
        auth.method = HTTPMethod::POST;
        auth.setValue("v3", "AppVersion");
        auth.setValue("iOS", "User-Agent");
        ParameterEncoding::encodeURL(auth, form);
        return auth;
    }
};

TEST_F(SandboxServerTest, URLsNameTheLoopbackPort) {
    const std::string port = std::to_string(server().port());
    EXPECT_GT(server().port(), 0);
    // The API base has no trailing slash and the asset base has one, so asset paths such as
    // "uploads/..." are appended to it directly.
    EXPECT_EQ(server().baseURL(), "http://127.0.0.1:" + port + "/sdk/api/v1");
    EXPECT_EQ(server().assetBaseURL(), "http://127.0.0.1:" + port + "/assets/");
}

TEST_F(SandboxServerTest, EndpointsNeedBothCredentials) {
    struct Case {
        const char* name;
        std::optional<std::string> authorization;
        std::optional<std::string> secret;
        int expected;
    };
    // Only the right authorization together with the right secret opens the route. The right
    // authorization with a wrong secret still gets 401, and every 401 comes with an empty body.
    const Case cases[] = {
        {"none", std::nullopt, std::nullopt, 401},
        {"only authorization", QUIL_SDK_AUTHORIZATION_VALUE, std::nullopt, 401},
        {"only secret", std::nullopt, QUIL_SDK_SECRET_VALUE, 401},
        {"wrong secret", QUIL_SDK_AUTHORIZATION_VALUE, "sec-wrong", 401},
        {"both", QUIL_SDK_AUTHORIZATION_VALUE, QUIL_SDK_SECRET_VALUE, 200},
    };
    for (const auto& c : cases) {
        // With false, api() adds no credentials, so each case's own headers are the only ones
        // sent.
        URLRequest categories = api("/QuilCategories/main-categories", false);
        if (c.authorization) categories.setValue(*c.authorization, "Authorization");
        if (c.secret) categories.setValue(*c.secret, "SDK-Secret");
        const DataResponse response = send(categories);
        EXPECT_EQ(response.statusCode, c.expected) << c.name;
        if (c.expected == 401) {
            EXPECT_TRUE(response.body.empty()) << c.name;
        }
    }
}

TEST_F(SandboxServerTest, MainCategoriesListsAllTenCategories) {
    const DataResponse response = send(api("/QuilCategories/main-categories"));
    ASSERT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.value("Content-Type"), "application/json");
    // The trailing comma keeps "type":1 from matching inside "type":10, so each of the ten types
    // must appear on its own.
    for (int type = 1; type <= 10; ++type)
        EXPECT_NE(response.body.find("\"type\":" + std::to_string(type) + ","), std::string::npos) << type;
    for (const char* member : {"\"status\":true", "\"imageUrl\":\"uploads/categories/car.png\"", "\"isFeatured\":",
                               "\"description\":", "\"name\":\"Health\"", "\"id\":101"})
        EXPECT_NE(response.body.find(member), std::string::npos) << member;
}

TEST_F(SandboxServerTest, AuthenticationAnswersTheClientWithoutCredentials) {
    const DataResponse response = send(authRequest({{"ClientId", QUIL_CLIENT_ID_VALUE}, {"deviceId", "DEVICE-1"}}));
    ASSERT_EQ(response.statusCode, 200);
    for (const char* member : {"\"status\":true", "\"modules\":[1,4]", "\"clientSecret\":", "\"clientName\":",
                               "\"guestUser\":{\"id\":", "\"registeredThrough\":", "\"createdAt\":"})
        EXPECT_NE(response.body.find(member), std::string::npos) << member;
    // The recorded form must hold exactly the two fields sent and nothing added.
    const auto recorded = server().requests().at(0);
    EXPECT_EQ(recorded.path, "/SDKAuth/auth");
    EXPECT_EQ(recorded.formValue("ClientId"), QUIL_CLIENT_ID_VALUE);
    EXPECT_EQ(recorded.formValue("deviceId"), "DEVICE-1");
    EXPECT_EQ(recorded.formFields().size(), 2u);
}

TEST_F(SandboxServerTest, AuthenticationRejectsMissingFieldsAndUnknownClients) {
    const DataResponse missing = send(authRequest({{"ClientId", QUIL_CLIENT_ID_VALUE}}));
    EXPECT_EQ(missing.statusCode, 400);
    // A missing deviceId gives 400 with an entry in the error list; an unknown ClientId gives 401
    // instead.
    EXPECT_NE(missing.body.find("\"errors\":[{\"code\":1,\"error\":\"deviceId is required\"}]"), std::string::npos)
        << missing.body;
    const DataResponse unknown = send(authRequest({{"ClientId", "someone-else"}, {"deviceId", "D"}}));
    EXPECT_EQ(unknown.statusCode, 401);
}

TEST_F(SandboxServerTest, UnknownEndpointsAnswer404AndWrongMethods405) {
    const DataResponse unknown = send(api("/NoSuch/endpoint"));
    EXPECT_EQ(unknown.statusCode, 404);
    EXPECT_EQ(unknown.body, R"({"message":"Not found","status":false})");
    // A doubled slash is not folded into one, so that path gets 404, as does a path outside the
    // API base. A GET on the POST-only authentication route gets 405.
    EXPECT_EQ(send(api("//QuilCategories/main-categories")).statusCode, 404);
    EXPECT_EQ(send(request("http://127.0.0.1:" + std::to_string(server().port()) + "/elsewhere", true)).statusCode,
              404);
    EXPECT_EQ(send(api("/SDKAuth/auth")).statusCode, 405);
}

// Scripted replies queue per path, with the leading slash optional, and each is used once in the
// order it was scripted. They answer even a request without credentials. Once the queue is empty,
// the route checks credentials again and answers 401.
TEST_F(SandboxServerTest, ScriptedRepliesComeOnceInOrderAndBypassTheCredentialCheck) {
    server().scriptNextReply("/QuilCategories/main-categories", sandbox::ScriptedReply::reply(500, "first"));
    server().scriptNextReply("QuilCategories/main-categories", sandbox::ScriptedReply::reply(200, "second", "text/plain"));
    const DataResponse first = send(api("/QuilCategories/main-categories", false));
    const DataResponse second = send(api("/QuilCategories/main-categories", false));
    const DataResponse normal = send(api("/QuilCategories/main-categories", false));
    EXPECT_EQ(first.statusCode, 500);
    EXPECT_EQ(first.body, "first");
    EXPECT_EQ(second.body, "second");
    EXPECT_EQ(second.value("Content-Type"), "text/plain");
    EXPECT_EQ(normal.statusCode, 401);
}

TEST_F(SandboxServerTest, RecordsEveryRequestInOrder) {
    send(api("/QuilCategories/main-categories?b=2&a=%20x"));
    send(authRequest({{"ClientId", QUIL_CLIENT_ID_VALUE}, {"deviceId", "D"}}));
    const auto requests = server().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/QuilCategories/main-categories");
    // The query is recorded raw while queryValue decodes it, so "%20x" reads " x". Header names
    // match regardless of case, and a name the client never sent gives nullopt.
    EXPECT_EQ(requests[0].query, "b=2&a=%20x");
    EXPECT_EQ(requests[0].queryValue("a"), " x");
    EXPECT_EQ(requests[0].header("sdk-secret"), QUIL_SDK_SECRET_VALUE);
    EXPECT_EQ(requests[0].header("REMOTE_ADDR"), std::nullopt);
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].header("AppVersion"), "v3");
    // clearRequests empties the API record.
    server().clearRequests();
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(SandboxServerTest, KeepsOnlyTheLatestRequests) {
    int answered = 0;
    // Ten more requests than the cap are sent at once through the session, and all are answered
    // before one last request. The record must then hold exactly the cap, with the newest at its
    // end.
    const int burst = static_cast<int>(sandbox::SandboxServer::maximumRecordedRequests) + 10;
    for (int i = 0; i < burst; ++i)
        session().dataTask(api("/QuilCategories/main-categories?n=" + std::to_string(i)), [&](DataResponse) { ++answered; });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return answered == burst; }, 30s));
    send(api("/QuilCategories/main-categories?n=last"));
    const auto requests = server().requests();
    EXPECT_EQ(requests.size(), sandbox::SandboxServer::maximumRecordedRequests);
    EXPECT_EQ(requests.back().query, "n=last");
}

TEST_F(SandboxServerTest, ServesAssetImagesAndNothingOutsideTheirFolder) {
    const DataResponse image = send(request(server().assetBaseURL() + "uploads/categories/health.png", false));
    ASSERT_EQ(image.statusCode, 200);
    EXPECT_EQ(image.value("Content-Type"), "image/png");
    // The first eight bytes are the PNG signature.
    EXPECT_EQ(image.body.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // A missing file, an empty path, and percent-encoded or absolute paths that would leave the
    // asset folder must all get 404.
    for (const char* path : {"uploads/categories/missing.png", "", "uploads/%2E%2E/%2E%2E/auth.json",
                             "/etc/passwd", "uploads/..%2F..%2Fauth.json"}) {
        const DataResponse missing = send(request(server().assetBaseURL() + path, false));
        EXPECT_EQ(missing.statusCode, 404) << path;
    }
    // Asset requests go to their own record, so the API record stays empty.
    EXPECT_EQ(server().assetRequests().front(), "uploads/categories/health.png");
    EXPECT_TRUE(server().requests().empty()) << "asset requests are kept apart from API requests";
}

// start() throws std::runtime_error when the data directory does not exist.
TEST(SandboxServerLifecycleTest, StartFailsClearlyWithoutSampleData) {
    sandbox::SandboxServer server;
    server.setDataDirectory("/nonexistent/sandbox-data");
    EXPECT_THROW(server.start(), std::runtime_error);
}

// The connections one curl handle opens for `requests` asset requests in a row.
long connectionsForRequests(const sandbox::SandboxServer& server, int requests) {
    // One easy handle serves every request so libcurl can reuse its open connection. Each
    // transfer's CURLINFO_NUM_CONNECTS counts the connections that transfer had to open, and these
    // are summed over the run.
    CURL* easy = curl_easy_init();
    const std::string url = server.assetBaseURL() + "uploads/categories/health.png";
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // The unary plus turns the captureless lambda into the plain function pointer that
    // curl_easy_setopt's variadic call needs. Returning size times count accepts every byte and
    // discards it.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, +[](char*, std::size_t size, std::size_t count, void*) {
        return size * count;
    });
    long connections = 0;
    for (int i = 0; i < requests; ++i) {
        long opened = 0;
        EXPECT_EQ(curl_easy_perform(easy), CURLE_OK) << "request " << i + 1;
        curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &opened);
        connections += opened;
    }
    curl_easy_cleanup(easy);
    return connections;
}

TEST(SandboxServerLifecycleTest, AConnectionServesAsManyRequestsAsSetThenCloses) {
    struct Case {
        std::optional<std::size_t> requestsPerConnection;
        long expectedConnections;  // for 12 requests in a row
    };
    // Twelve requests need 3 connections under the default limit, 12 when each connection serves
    // one request, and 1 when the limit exceeds the count.
    for (const Case& c : {Case{std::nullopt, 3}, Case{1, 12}, Case{1000, 1}}) {
        sandbox::SandboxServer server;
        if (c.requestsPerConnection) server.setRequestsPerConnection(*c.requestsPerConnection);
        server.start();
        EXPECT_EQ(connectionsForRequests(server, 12), c.expectedConnections)
            << c.requestsPerConnection.value_or(sandbox::SandboxServer::defaultRequestsPerConnection);
    }
}

TEST(SandboxServerLifecycleTest, StopEndsDelayedRepliesAndFreesThePort) {
    auto server = std::make_unique<sandbox::SandboxServer>();
    const int port = server->start();
    // The scripted reply holds the "slow" request for 30 seconds, far longer than stop() is
    // allowed to take.
    server->scriptNextReply("slow", sandbox::ScriptedReply::reply(200).delayedBy(30s));
    HTTPSession session(RunLoop::main());
    std::optional<DataResponse> received;
    session.dataTask(URLRequest(*URL::parse(server->baseURL() + "/slow")),
                     [&](DataResponse response) { received = std::move(response); });
    // Waiting until the request is recorded makes stop() meet a reply that is still in its delay.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return !server->requests().empty(); }, 10s));
    const auto started = std::chrono::steady_clock::now();
    server->stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return received.has_value(); }, 10s));
    // The client sees the cut connection as an error, not as a reply.
    EXPECT_TRUE(received->error.has_value());

    sandbox::SandboxServer again;
    // A new server binding the same port shows that stop() released it; start(port) returns the
    // port it bound.
    EXPECT_EQ(again.start(port), port);
}

}  // namespace
