/*
 * Tests DataResponse::debugDescription, the text summary of a request and its reply. The summary
 * shows the method and URL, ordinary headers, the status and the duration in seconds with four
 * decimals. It hides the values of credential headers and never prints the body. The file also
 * checks the cancelled error's text, NetworkError's descriptions and kind names, and isCancelled.
 */
#include <gtest/gtest.h>

#include "platform/net/DataResponse.h"

#include <cstdio>
#include <string>

using namespace quil_platform;

namespace {

TEST(DataResponseTest, DebugDescriptionRedactsCredentialsAndNeverShowsTheBody) {
    URLRequest request(*URL::parse("https://h/sdk/api/v1/QuilCategories/main-categories"));
    request.setValue("v3", "AppVersion");
    // The values of Authorization and sdk-secret must read <redacted>, while AppVersion's value is
    // shown as is.
    request.setValue("bcteycrt_$5c$77$secret-authorization", "Authorization");
    request.setValue("sec-4f1d-secret", "sdk-secret");
    DataResponse response(request);
    response.statusCode = 200;
    response.body = R"({"clientSecret": "body-secret"})";
    // 12 ms must appear as 0.0120s, that is, seconds with four decimals.
    response.duration = std::chrono::milliseconds(12);

    const std::string text = response.debugDescription();
    EXPECT_NE(text.find("GET https://h/sdk/api/v1/QuilCategories/main-categories"), std::string::npos) << text;
    EXPECT_NE(text.find("AppVersion: v3"), std::string::npos) << text;
    EXPECT_NE(text.find("Authorization: <redacted>"), std::string::npos) << text;
    EXPECT_NE(text.find("sdk-secret: <redacted>"), std::string::npos) << text;
    EXPECT_NE(text.find("200"), std::string::npos) << text;
    EXPECT_NE(text.find("0.0120s"), std::string::npos) << text;
    for (const char* secret : {"secret-authorization", "sec-4f1d", "body-secret"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

TEST(DataResponseTest, DescribesAMissingResponseAndTheError) {
    // With no status set, the response part reads None, and the error's description is shown
    // instead.
    DataResponse response(URLRequest(*URL::parse("https://h/x")));
    response.error = NetworkError::cancelledError();
    EXPECT_TRUE(response.isCancelled());
    const std::string text = response.debugDescription();
    EXPECT_NE(text.find("[Response]: None"), std::string::npos) << text;
    EXPECT_NE(text.find("Request explicitly cancelled."), std::string::npos) << text;
}

TEST(DataResponseTest, DurationIsWrittenInSecondsAsPrintfWritesThem) {
    // Rounding at the fourth decimal (ties included), carries into the seconds, and long waits.
    for (long long microseconds : {0LL, 1LL, 49LL, 50LL, 51LL, 150LL, 250LL, 12000LL, 99995LL, 999950LL, 999999LL,
                                   1000000LL, 61234567LL, 123456789012LL}) {
        DataResponse response(URLRequest(*URL::parse("https://h/x")));
        response.duration = std::chrono::microseconds(microseconds);
        char expected[64];
        // printf produces the expected text, so the formatter must agree with %.4f for every case
        // listed. For example, 12000 µs gives 0.0120s and 1000000 µs gives 1.0000s.
        std::snprintf(expected, sizeof expected, "[Network Duration]: %.4fs", static_cast<double>(microseconds) / 1e6);
        EXPECT_NE(response.debugDescription().find(expected), std::string::npos) << expected;
    }
}

TEST(NetworkErrorTest, DescriptionsNameTheFailure) {
    EXPECT_EQ(NetworkError::cancelledError().localizedDescription(), "Request explicitly cancelled.");
    EXPECT_EQ(NetworkError(NetworkError::Kind::timedOut).localizedDescription(), "The request timed out.");
    EXPECT_EQ(toString(NetworkError::Kind::connectionLost), "connectionLost");
    // A response with no error set does not count as cancelled.
    EXPECT_FALSE(DataResponse(URLRequest(*URL::parse("https://h/x"))).isCancelled());
}

}  // namespace
