/*
 * Drives APICLient::handleReply for CommonModelIdName with hand-built DataResponse values. It
 * records every result the completion receives and the log lines caught by LogCapture. The cases
 * cover a reply with no status, cancellation, empty bodies, an oversized body, the error
 * description line, and logging switched off.
 */
#include "tests/quil/core/LogCapture.h"

#include "quil/core/APICLient.h"
#include "quil/core/MessageValues.h"
#include "quil/core/records/CommonModelIdName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace quil_platform;

namespace quil {
namespace {

// The reply handler on replies the network cannot produce on demand.
class ReplyHandlerTests : public ::testing::Test {
protected:
    // Collects each completion call in order, so an empty vector means the completion never ran
    // and a size of one means it ran exactly once.
    std::vector<Result<CommonModelIdName>> handle(const DataResponse& response) {
        std::vector<Result<CommonModelIdName>> results;
        APICLient::handleReply<CommonModelIdName>(
            response, [&results](Result<CommonModelIdName> result) { results.push_back(std::move(result)); });
        return results;
    }

    // A reply to a fixed URL with the given status and body, GET unless stated, and no network
    // error set.
    static DataResponse response(std::optional<int> status, std::string body, HTTPMethod method = HTTPMethod::GET) {
        URLRequest request(*URL::parse("https://sdk.test/sdk/api/v1/x"));
        request.method = method;
        DataResponse reply(std::move(request));
        reply.statusCode = status;
        reply.body = std::move(body);
        return reply;
    }

    LogCapture log;
};

// With a body but no status and no error, nothing completes; only two lines are logged, the second
// naming the missing status.
TEST_F(ReplyHandlerTests, AReplyWithoutStatusNorErrorNeverCompletes) {
    EXPECT_TRUE(handle(response(std::nullopt, "{}")).empty());
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1], "Unable to determine the status code");
}

// With neither a status nor a body, one failure arrives carrying the ServerError text and status
// 0.
TEST_F(ReplyHandlerTests, NoReplyAtAllIsATransportFailureWithStatusZero) {
    auto results = handle(response(std::nullopt, ""));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error(), CustomError(*ServerError, 0));
}

// Cancellation depends on the error's kind: the cancelled error completes nothing, while an error
// of kind other with the same text still yields one result.
TEST_F(ReplyHandlerTests, CancellationIsKnownByItsFlagNotByItsText) {
    DataResponse cancelled = response(200, R"({"status":true})");
    cancelled.error = ::NetworkError::cancelledError();
    EXPECT_TRUE(handle(cancelled).empty());
    EXPECT_EQ(log.lines.back(), "FAILURE ERROR: Request explicitly cancelled.");

    DataResponse lookalike = response(std::nullopt, "");
    lookalike.error = ::NetworkError(::NetworkError::Kind::other, "Request explicitly cancelled.");
    EXPECT_EQ(handle(lookalike).size(), 1u);
}

// Every case yields one failure that carries its status. Only GET or POST with 200, 401 or 500 is
// logged with the transport-failure prefix; 204, 205 and any HEAD reply are not.
TEST_F(ReplyHandlerTests, AnEmptyBodyIsAReplyOnlyForHeadAnd204And205) {
    struct Case {
        std::optional<int> status;
        HTTPMethod method;
        bool transportFailure;
    };
    for (const Case& c : std::vector<Case>{{204, HTTPMethod::GET, false},
                                          {205, HTTPMethod::POST, false},
                                          {200, HTTPMethod::HEAD, false},
                                          {404, HTTPMethod::HEAD, false},
                                          {200, HTTPMethod::GET, true},
                                          {401, HTTPMethod::GET, true},
                                          {500, HTTPMethod::POST, true}}) {
        log.lines.clear();
        auto results = handle(response(c.status, "", c.method));
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].error().statusCode, *c.status);
        // rfind from position 0 tests whether the last line starts with the prefix.
        EXPECT_EQ(log.lines.back().rfind("FAILURE ERROR: ", 0) == 0, c.transportFailure) << *c.status;
    }
}

// A 200 reply whose body holds a 50 MiB string ends in the ServerError text with status 200 and a
// line starting with "Catch ERROR: ".
TEST_F(ReplyHandlerTests, AnOversizedReplyEndsInTheServerErrorText) {
    auto results = handle(response(200, R"({"status":true,"name":")" + std::string(50u << 20, 'x') + R"("})"));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error(), CustomError(*ServerError, 200));
    EXPECT_EQ(log.lines.back().rfind("Catch ERROR: ", 0), 0u);
}

// The third line gives the method, URL, request headers, status and duration, lists the reply
// headers, and replaces the authorization value with <redacted>.
TEST_F(ReplyHandlerTests, TheErrorObjectLineDescribesTheExchangeAndRedactsCredentialHeaders) {
    DataResponse reply = response(500, "<html>");
    reply.headers.add("Content-Type", "text/html");
    reply.headers.add("authorization", "Bearer reply-secret");
    handle(reply);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[2],
              "ErrorAPI: Error Domain=[Request]: GET https://sdk.test/sdk/api/v1/x\n    [Headers]: None\n[Response]: "
              "500\n[Network Duration]: 0.0000s Code=500 \"(null)\" UserInfo={Content-Type=text/html, "
              "authorization=<redacted>}");
}

// Each reply is handled twice, logged and quiet; the results, compared as text, must match and the
// quiet run must write nothing.
TEST_F(ReplyHandlerTests, WithLoggingOffEveryReplyEndsAsBeforeAndNoLineIsWritten) {
    const std::vector<DataResponse> replies{response(200, R"({"status":true,"data":{"id":1,"name":"A"}})"),
                                            response(200, R"({"status":false,"message":"No data"})"),
                                            response(400, R"({"errors":[{"code":1,"error":"Bad"}]})"),
                                            response(400, "not JSON"),
                                            response(500, "<html>"),
                                            response(std::nullopt, "")};
    auto described = [](const std::vector<Result<CommonModelIdName>>& results) {
        std::vector<std::string> text;
        for (const auto& result : results)
            text.push_back(result.isSuccess() ? "success" : result.error().localizedDescription() + " " +
                                                                std::to_string(result.error().statusCode));
        return text;
    };
    for (const DataResponse& reply : replies) {
        const auto loggedResults = described(handle(reply));
        // Clears the logged run's lines so that only lines from the quiet run could remain.
        log.lines.clear();
        Console::setEnabled(false);
        const auto quietResults = described(handle(reply));
        // Logging comes back on before the next reply's logged run, which needs lines to compare.
        Console::setEnabled(true);
        EXPECT_EQ(quietResults, loggedResults) << reply.body;
        EXPECT_TRUE(log.lines.empty()) << reply.body;
    }
}

}  // namespace
}  // namespace quil
