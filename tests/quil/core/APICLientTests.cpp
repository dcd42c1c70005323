/*
 * Runs APICLient against the sandbox server from SandboxFixture. It checks three things for each
 * request: the Result passed to the completion, the log lines written, and what the server
 * recorded. A table of replies covers each status code and body branch. Other tests cover the
 * lenient read of status, offline and unbuildable requests, and time-outs. They also cover
 * parameter encoding, the header set, and cancellation of all requests, of one receiver's, or from
 * inside a completion. Completions arrive only when drain runs the loop.
 */
#include "quil/core/APICLient.h"
#include "quil/core/MessageValues.h"
#include "quil/core/records/Cities.h"

#include "SandboxFixture.h"

#include "BuildSettings.h"

#include "platform/net/CurlMultiDriver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace quil_platform;

namespace quil {

// A reply envelope as the screens declare them.
struct ProbeReply {
    // status is a bool here, so a text status that the client's own check accepts can still fail
    // to decode into this model.
    bool status = false;
    std::optional<std::vector<Cities>> data;

    // Maps JSON member names to fields. The table is built once and then reused.
    static const FieldTable<ProbeReply>& fields() {
        static const auto table =
            FieldTable<ProbeReply>().field("status", &ProbeReply::status).field("data", &ProbeReply::data);
        return table;
    }
};

namespace {

using ::testing::StartsWith;
using sandbox::ScriptedReply;

class APICLientTests : public SandboxFixture {
protected:
    // Sends getMyCart and runs the loop until the request is over; the results the completion got.
    std::vector<Result<ProbeReply>> send(const APIRouter& router = APIRouter::getMyCart(),
                                         const Parameters& params = {}) {
        // Every completion is collected, so a test can see zero, one or several.
        std::vector<Result<ProbeReply>> results;
        client.executeQuery<ProbeReply>(params, router,
                                        [&results](Result<ProbeReply> result) { results.push_back(std::move(result)); });
        // Completions run only from the loop, so the results are read after drain.
        drain();
        return results;
    }

    APICLient client;
};

// A scripted reply with only its status and body set.
ScriptedReply reply(int status, std::string body) {
    ScriptedReply scripted;
    scripted.status = status;
    scripted.body = std::move(body);
    return scripted;
}

struct ReplyCase {
    const char* what;
    ScriptedReply reply;
    // failure holds the expected somethingBadHappened text, and statusCode the code the error
    // carries.
    std::optional<std::string> failure;  // no value: success
    int statusCode;
    std::vector<std::string> logAfterRequest;  // prefixes of the lines after "THE FULL REQUEST:"
};

TEST_F(APICLientTests, EveryStatusBranchEndsInItsResultAndLogLines) {
    const std::string serverError = *ServerError;
    const std::string expired = "Your session was expired. Please login again.";
    const std::string cities = R"([{"id":1,"name":"Cairo"}])";
    ScriptedReply dropped;
    dropped.dropConnection = true;
    // The body is about 100 KB, so the connection can be cut while the body is still being sent.
    ScriptedReply droppedMidBody = reply(200, R"({"status":true,"data":)" + std::string(100000, ' ') + "[]}");
    droppedMidBody.dropMidBody = true;

    // At 200, a false, zero or missing status fails with the message member as text, numbers and
    // Booleans included, or with an empty string. A body that is not JSON, or does not decode,
    // gives ServerError plus a Catch line. At 400 each error text is followed by CRLF and a space.
    // 401 gives the expired text. Other codes give ServerError. An empty body at 200 or 401, or a
    // transport failure, gives ServerError with the received code, or 0 when no reply came.
    const std::vector<ReplyCase> cases{
        {"success", reply(200, R"({"status":true,"data":)" + cities + "}"), std::nullopt, 200, {"Status code:  200"}},
        {"lenient status passes, strict model refuses it", reply(200, R"({"status":"YeS"})"), serverError, 200,
         {"Status code:  200", "Catch ERROR: "}},
        {"status false with message", reply(200, R"({"status":false,"message":"Nope"})"), "Nope", 200,
         {"Status code:  200"}},
        {"status false without message", reply(200, R"({"status":false})"), "", 200, {"Status code:  200"}},
        {"status 0", reply(200, R"({"status":0,"message":"zero"})"), "zero", 200, {"Status code:  200"}},
        {"no status", reply(200, R"({"data":[]})"), "", 200, {"Status code:  200"}},
        {"status text no", reply(200, R"({"status":"no","message":3.5})"), "3.5", 200, {"Status code:  200"}},
        {"message Boolean", reply(200, R"({"status":false,"message":true})"), "true", 200, {"Status code:  200"}},
        {"top level array", reply(200, "[1]"), "", 200, {"Status code:  200"}},
        {"200 not JSON", reply(200, "<html>"), serverError, 200, {"Status code:  200", "Catch ERROR: "}},
        {"200 does not decode", reply(200, R"({"status":true,"data":[{"id":"1","name":"C"}]})"), serverError, 200,
         {"Status code:  200", "Catch ERROR: "}},
        {"200 empty body", reply(200, ""), serverError, 200, {"FAILURE ERROR: "}},
        {"400 two errors", reply(400, R"({"errors":[{"code":1,"error":"A"},{"code":2,"error":"B"}]})"),
         "A\r\n B\r\n ", 400, {"Status code:  400", "Error Domain="}},
        {"400 no errors", reply(400, R"({"errors":[]})"), "", 400, {"Status code:  400", "Error Domain="}},
        {"400 entry without code", reply(400, R"({"errors":[{"error":"A"}]})"), serverError, 400,
         {"Status code:  400", "Error Domain=", "Catch ERROR: "}},
        {"400 without errors", reply(400, R"({"message":"m"})"), serverError, 400,
         {"Status code:  400", "Error Domain=", "Catch ERROR: "}},
        {"400 errors not a list", reply(400, R"({"errors":{"code":1,"error":"A"}})"), serverError, 400,
         {"Status code:  400", "Error Domain=", "Catch ERROR: "}},
        {"400 not JSON", reply(400, "oops"), serverError, 400, {"Status code:  400", "Catch ERROR: "}},
        {"401 with body", reply(401, R"({"status":false})"), expired, 401, {"Status code:  401", "ErrorAPI: Error Domain="}},
        {"401 empty body takes the empty-body rule", reply(401, ""), serverError, 401, {"FAILURE ERROR: "}},
        {"404", reply(404, R"({"status":false,"message":"Not found"})"), serverError, 404,
         {"Status code:  404", "ErrorAPI: "}},
        {"500 not JSON", reply(500, "<html>"), serverError, 500, {"Status code:  500", "ErrorAPI: "}},
        {"201 with body", reply(201, R"({"status":true})"), serverError, 201, {"Status code:  201", "ErrorAPI: "}},
        {"204 empty body is a reply", reply(204, ""), serverError, 204, {"Status code:  204", "ErrorAPI: "}},
        {"205 empty body is a reply", reply(205, ""), serverError, 205, {"Status code:  205", "ErrorAPI: "}},
        {"connection dropped", dropped, serverError, 0, {"FAILURE ERROR: "}},
        {"connection dropped mid-body", droppedMidBody, serverError, 200, {"FAILURE ERROR: "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the lines makes the indices below count from this request's first log line.
        lines.clear();
        server.scriptNextReply("carts/my-cart", c.reply);
        auto results = send();
        ASSERT_EQ(results.size(), 1u);
        if (c.failure) {
            ASSERT_TRUE(results[0].isFailure());
            EXPECT_EQ(results[0].error().somethingBadHappened, *c.failure);
            EXPECT_EQ(results[0].error().statusCode, c.statusCode);
            // No failure path sets a code or key.
            EXPECT_FALSE(results[0].error().code.has_value());
            EXPECT_EQ(results[0].error().key, "");
        } else {
            EXPECT_TRUE(results[0].isSuccess());
        }
        // Every case first logs the reachability line and the full request, then exactly its own
        // lines.
        ASSERT_EQ(lines.size(), 2 + c.logAfterRequest.size()) << allLines();
        EXPECT_EQ(lines[0], "Yes! Alamo internet is available.");
        EXPECT_THAT(lines[1], StartsWith("THE FULL REQUEST: "));
        for (std::size_t i = 0; i < c.logAfterRequest.size(); ++i)
            EXPECT_THAT(lines[2 + i], StartsWith(c.logAfterRequest[i]));
    }
}

// A model that does not declare "status", to see the client's own lenient read of it.
struct DataOnlyReply {
    std::optional<std::vector<Cities>> data;

    static const FieldTable<DataOnlyReply>& fields() {
        static const auto table = FieldTable<DataOnlyReply>().field("data", &DataOnlyReply::data);
        return table;
    }
};

TEST_F(APICLientTests, TheStatusMemberIsReadLeniently) {
    // These pass: true, any non-zero number, and the texts yes, y, true, t and 1 in any case.
    // These fail: false, any zero, the text 0, no, a trailing space, empty text, null and
    // containers.
    const std::vector<std::pair<std::string, bool>> cases{
        {"true", true},    {R"("YeS")", true}, {R"("t")", true},    {R"("Y")", true},   {R"("1")", true},
        {R"("TRUE")", true}, {"1", true},      {"-2", true},        {"0.5", true},      {"false", false},
        {"0", false},      {"0.0", false},     {R"("0")", false},   {R"("no")", false}, {R"("yes ")", false},
        {R"("")", false},  {"null", false},    {"[]", false},       {"{}", false},
    };
    for (const auto& [status, passes] : cases) {
        SCOPED_TRACE(status);
        server.scriptNextReply("carts/my-cart", reply(200, R"({"status":)" + status + "}"));
        std::vector<Result<DataOnlyReply>> results;
        client.executeQuery<DataOnlyReply>({}, APIRouter::getMyCart(), [&results](Result<DataOnlyReply> result) {
            results.push_back(std::move(result));
        });
        drain();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].isSuccess(), passes);
        if (!passes) {
            // A refused status fails with an empty message and the reply's 200.
            EXPECT_EQ(results[0].error(), CustomError("", 200));
        }
    }
}

TEST_F(APICLientTests, SuccessCarriesTheDecodedModel) {
    // The unknown member x is ignored and the rest decodes.
    server.scriptNextReply("carts/my-cart", reply(200, R"({"status":true,"data":[{"id":4,"name":"Giza","x":1}]})"));
    auto results = send();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].isSuccess());
    ASSERT_TRUE(results[0].value().data);
    EXPECT_EQ(results[0].value().data->at(0).name, "Giza");
}

TEST_F(APICLientTests, OfflineFailsBeforeTheCallReturnsAndSendsNothing) {
    // With reachability forced off, the completion runs inside executeQuery with NetworkError and
    // status 1, before any log line is written.
    Reachability::force(false);
    std::vector<Result<ProbeReply>> results;
    client.executeQuery<ProbeReply>({}, APIRouter::getServices(),
                                    [&results](Result<ProbeReply> result) { results.push_back(std::move(result)); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error().somethingBadHappened, *quil::NetworkError);
    EXPECT_EQ(results[0].error().statusCode, 1);
    EXPECT_TRUE(lines.empty());
    // Draining afterwards shows no second completion and no request on the server.
    drain();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(APICLientTests, ARequestThatCannotBeBuiltLogsAndNeverCompletes) {
    // The client logs that the URL is invalid and stops without calling the completion.
    APIConstants::setBaseURL("not a url");
    auto results = send();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(lines, (std::vector<std::string>{"Yes! Alamo internet is available.",
                                                "ERROR all locations ordersStatus ==>> URL is not valid: not a url"}));
}

TEST_F(APICLientTests, AStalledReplyTimesOutAsATransportFailure) {
    // A 200 ms time-out against a 1500 ms delay makes the transfer fail first. The result is
    // ServerError with status 0.
    HTTPSession::shared().setTimeoutOverride(std::chrono::milliseconds(200));
    ScriptedReply slow = reply(200, R"({"status":true})");
    slow.delay = std::chrono::milliseconds(1500);
    server.scriptNextReply("carts/my-cart", slow);
    auto results = send();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error().somethingBadHappened, *ServerError);
    EXPECT_EQ(results[0].error().statusCode, 0);
    EXPECT_THAT(lines.back(), StartsWith("FAILURE ERROR: "));
}

// The exact method, path, query and body one request should carry on the wire.
struct EncodingCase {
    APIRouter router;
    Parameters params;
    std::string method;
    std::string path;
    std::string query;
    std::string body;
};

TEST_F(APICLientTests, CallerParametersTravelInTheQueryForGetAndTheFormBodyForPost) {
    // The caller's pairs are sorted by name and follow the router's own query. A router may move
    // pairs, as id 7 goes into the path, or leave them out, as q is. Booleans become 1 and 0, 1.0
    // becomes 1, lists repeat name[] and nested parameters use name[key]. In values, spaces, &, =
    // and + are escaped while / and ? stay. A path segment also escapes / ? #, and non-ASCII bytes
    // are escaped one by one.
    const std::vector<EncodingCase> cases{
        {APIRouter::getMyCart(), {{"cartUID", "a b&c=d"}}, "GET", "/carts/my-cart", "cartUID=a%20b%26c%3Dd", ""},
        {APIRouter::categories(), {{"maincategoryId", 1}}, "GET", "/QuilCategories/categories", "maincategoryId=1", ""},
        {APIRouter::carServices(),
         {{"ids", ParameterValue::List{1, 2}}, {"on", true}, {"off", false}, {"d", 0.1}, {"one", 1.0}, {"q", "a/b"}},
         "GET", "/CarServices", "d=0.1&ids%5B%5D=1&ids%5B%5D=2&off=0&on=1&one=1&q=a/b", ""},
        {APIRouter::installment(), {{"f", Parameters{{"b", 1}, {"a", "\xc3\xa9"}}}, {"big", 4294967296LL}}, "GET",
         "/Installments", "big=4294967296&f%5Ba%5D=%C3%A9&f%5Bb%5D=1", ""},
        // A caller's pairs follow the router's own query.
        {APIRouter::getSubCategoriesList({{"id", 7}, {"page", 1}, {"pageSize", 10}}), {{"extra", 1}}, "GET",
         "/Categories/getSubCategoryOperations/7", "page=1&pageSize=10&extra=1", ""},
        {APIRouter::SearchMedicalProviderListAutoComplete({{"pageSize", 10}, {"page", 2}, {"categoryId", 3}, {"q", "x"}}),
         {}, "GET", "/Categories/getProvidersv2", "categoryId=3&page=2&pageSize=10", ""},
        {APIRouter::getCarDetails("a/b?c#d e"), {}, "GET", "/CarServices/details/a%2Fb%3Fc%23d%20e", "", ""},
        {APIRouter::SDKAuth(), {{"deviceId", "dev 1/?+"}, {"ClientId", "abc"}}, "POST", "/SDKAuth/auth", "",
         "ClientId=abc&deviceId=dev%201/?%2B"},
        {APIRouter::GuestRegister(), {}, "POST", "/patientsv2/Guest-register", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        server.clearRequests();
        send(c.router, c.params);
        auto recorded = server.requests();
        ASSERT_EQ(recorded.size(), 1u) << allLines();
        EXPECT_EQ(recorded[0].method, c.method);
        EXPECT_EQ(recorded[0].path, c.path);
        EXPECT_EQ(recorded[0].query, c.query);
        EXPECT_EQ(recorded[0].body, c.body);
        // Only POST requests carry the form Content-Type.
        if (c.method == "POST")
            EXPECT_EQ(recorded[0].header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
        else
            EXPECT_FALSE(recorded[0].header("Content-Type"));
    }
}

TEST_F(APICLientTests, WireHeadersAreExactlyTheEndpointSetPlusTransportHeaders) {
    const std::vector<std::string> transport{"Host", "Accept", "Content-Length", "Content-Type", "Accept-Encoding",
                                             "Connection", "Expect", "Transfer-Encoding", "REMOTE_ADDR", "REMOTE_PORT",
                                             "LOCAL_ADDR", "LOCAL_PORT"};
    // Removes the transport headers by case-insensitive name and sorts the rest, so the comparison
    // ignores order.
    auto endpointHeaders = [&](const sandbox::RecordedRequest& request) {
        std::vector<std::pair<std::string, std::string>> own;
        for (const auto& [name, value] : request.headers) {
            bool isTransport = false;
            for (const auto& t : transport) isTransport = isTransport || HTTPHeaders::namesEqual(name, t);
            if (!isTransport) own.emplace_back(name, value);
        }
        std::sort(own.begin(), own.end());
        return own;
    };
    send(APIRouter::SDKAuth(), {{"ClientId", "x"}, {"deviceId", "y"}});
    send(APIRouter::getServices());
    auto recorded = server.requests();
    ASSERT_EQ(recorded.size(), 2u);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // SDKAuth sends the version and user agent only. getServices sends the version with the
    // Authorization and SDK-Secret values from the build settings, and no user agent.
    EXPECT_EQ(endpointHeaders(recorded[0]), (Pairs{{"AppVersion", "v3"}, {"User-Agent", "iOS"}}));
    EXPECT_EQ(endpointHeaders(recorded[1]), (Pairs{{"AppVersion", "v3"},
                                                   {"Authorization", QUIL_SDK_AUTHORIZATION_VALUE},
                                                   {"SDK-Secret", QUIL_SDK_SECRET_VALUE}}));
}

TEST_F(APICLientTests, CancelledRequestsNeverComplete) {
    ScriptedReply slow = reply(200, R"({"status":true})");
    slow.delay = std::chrono::milliseconds(300);
    server.scriptNextReply("carts/my-cart", slow);
    int completions = 0;
    client.executeQuery<ProbeReply>({}, APIRouter::getMyCart(), [&completions](Result<ProbeReply>) { ++completions; });
    // Waiting for the server to record the request makes the cancellation hit one that is in
    // flight.
    RunLoop::main().runUntil([&] { return !server.requests().empty(); }, std::chrono::seconds(10));
    // A separate APICLient instance cancels this client's request, so the cancellation is not
    // limited to its own requests.
    APICLient().stopTheDamnRequests();
    drain();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(logged("Request is cancelled"));
    EXPECT_TRUE(logged("FAILURE ERROR: Request explicitly cancelled.")) << allLines();
}

TEST_F(APICLientTests, ACancelledRequestWhoseReplyIsAlreadyQueuedNeverCompletes) {
    int completions = 0;
    client.executeQuery<ProbeReply>({}, APIRouter::getMyCart(), [&completions](Result<ProbeReply>) { ++completions; });
    // The loop's turn ends after its sources ran: once the transfer is over, its delivery is
    // queued but has not run.
    auto driver = CurlMultiDriver::forLoop(RunLoop::main());
    // With the driver idle the transfer is over, yet one task is still counted, so its delivery is
    // queued when the cancellation comes.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return !driver->isActive(); }, std::chrono::seconds(10)));
    ASSERT_EQ(HTTPSession::shared().tasksInFlight(), 1u);
    lines.clear();
    client.stopTheDamnRequests();
    drain();
    EXPECT_EQ(completions, 0);
    ASSERT_EQ(lines.size(), 3u) << allLines();
    EXPECT_EQ(lines[0], "Request is cancelled");
    EXPECT_THAT(lines[1], StartsWith("THE FULL REQUEST: "));
    EXPECT_EQ(lines[2], "FAILURE ERROR: Request explicitly cancelled.");
}

// A receiver (an interactor) that goes frees its request's connection without waiting for the
// reply, and nothing completes; stopping one receiver's requests leaves the others running.
TEST_F(APICLientTests, RequestsEndWithTheirReceiver) {
    ScriptedReply stalled = reply(200, R"({"status":true})");
    stalled.delay = std::chrono::seconds(30);
    server.scriptNextReply("carts/my-cart", stalled);
    server.scriptNextReply("carts/my-cart", stalled);
    std::vector<std::string> completed;
    // Each receiver is a shared object passed as a weak_ptr, and only whether it is alive matters.
    auto gone = std::make_shared<int>(1);
    auto stopped = std::make_shared<int>(2);
    auto staying = std::make_shared<int>(3);
    const auto record = [&completed](const char* name) {
        return [&completed, name](Result<ProbeReply>) { completed.push_back(name); };
    };
    // getServices has no stall scripted, so staying completes while both cart requests stall for
    // 30 s.
    client.executeQuery<ProbeReply>({}, APIRouter::getMyCart(), std::weak_ptr<int>(gone), record("gone"));
    client.executeQuery<ProbeReply>({}, APIRouter::getMyCart(), std::weak_ptr<int>(stopped), record("stopped"));
    client.executeQuery<ProbeReply>({}, APIRouter::getServices(), std::weak_ptr<int>(staying), record("staying"));
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return server.requests().size() == 3; }, std::chrono::seconds(10)));
    gone.reset();
    client.stopRequestsOf(stopped);
    // Reaching 0 tasks well inside the 30 s stall shows both stopped requests gave up their
    // connections.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return HTTPSession::shared().tasksInFlight() == 0; },
                                         std::chrono::seconds(20)))
        << "the stalled requests still hold their connections";
    EXPECT_EQ(completed, std::vector<std::string>{"staying"});
}

TEST_F(APICLientTests, CancellingFromACompletionStopsTheOtherRequests) {
    std::vector<std::string> completed;
    for (const char* name : {"first", "second", "third"}) {
        // Each completion cancels everything, so the first to finish stops the other two.
        client.executeQuery<ProbeReply>({}, APIRouter::getMyCart(), [&completed, name, this](Result<ProbeReply>) {
            completed.push_back(name);
            client.stopTheDamnRequests();
        });
    }
    drain();
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(APICLientTests, ARequestAfterCancellationStillCompletes) {
    // Cancelling with nothing in flight does not block later requests.
    client.stopTheDamnRequests();
    server.scriptNextReply("carts/my-cart", reply(200, R"({"status":true})"));
    EXPECT_EQ(send().size(), 1u);
}

}  // namespace
}  // namespace quil
