/*
 * Tests RequestFailureLines. It reads the networking library's log lines one at a time and, for a
 * failed request, returns one line naming the request and why it failed. Each case feeds one
 * reply's lines in order to a fresh instance. It expects at most one line back, beginning with
 * RequestFailureLines::prefix, or none when nothing failed.
 */
#include "demo/RequestFailureLines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace demo {
namespace {

// A logged request block with a "STATUS" placeholder for each case to fill in. The text after
// "[Request]: " is the request name that every expected line starts with.
constexpr const char* reply =
    "THE FULL REQUEST: [Request]: GET http://127.0.0.1:9/sdk/api/v1/QuilCategories/main-categories\n"
    "    [Headers]:\n        Authorization: <redacted>\n[Response]: STATUS\n[Network Duration]: 0.01s";

// Replaces the six characters of "STATUS". For example, "503" makes the line read "[Response]:
// 503".
std::string replyWithStatus(const std::string& status) {
    std::string text = reply;
    text.replace(text.find("STATUS"), 6, status);
    return text;
}

// The library's lines for one reply, in the order it logs them, and the one line the demo adds.
TEST(RequestFailureLines, OneLineNamesTheRequestAndWhyItFailed) {
    // Each expected line is this request name followed by the reason.
    const std::string request = "GET http://127.0.0.1:9/sdk/api/v1/QuilCategories/main-categories: ";
    // A connection failure repeats the library's own message. An error status reads "the server
    // answered with status 503". A reply that cannot be read keeps only the first line of the
    // parse error, in parentheses. A missing status says so. A cancelled request, a plain 200 and
    // an unrelated line print nothing.
    const std::vector<std::pair<std::vector<std::string>, std::optional<std::string>>> cases{
        {{replyWithStatus("None"), "FAILURE ERROR: Could not connect to the server."},
         request + "Could not connect to the server."},
        {{replyWithStatus("None"), "FAILURE ERROR: The request timed out."}, request + "The request timed out."},
        {{replyWithStatus("503"), "ErrorAPI: Error Domain=... Code=503"},
         request + "the server answered with status 503"},
        {{replyWithStatus("200"), "Status code:  200", "Catch ERROR: [json.exception.parse_error.101] at 1\nmore"},
         request + "the reply could not be read ([json.exception.parse_error.101] at 1)"},
        {{replyWithStatus("None"), "Unable to determine the status code"}, request + "the reply has no status code"},
        // A screen left cancels its requests: nothing failed.
        {{replyWithStatus("None"), "FAILURE ERROR: Request explicitly cancelled."}, std::nullopt},
        {{replyWithStatus("200"), "Status code:  200"}, std::nullopt},
        {{"Yes! Alamo internet is available."}, std::nullopt},
    };
    for (const auto& [lines, expected] : cases) {
        RequestFailureLines failures;
        std::optional<std::string> printed;
        for (const auto& line : lines) {
            // Only one line may come back per reply. The EXPECT below fails if a second line of
            // the same reply yields another.
            if (auto each = failures.lineFor(line)) {
                EXPECT_FALSE(printed) << "a second line for " << lines.back();
                printed = *each;
            }
        }
        // The prefix is added here, so the cases above hold only the text after it.
        const auto want = expected ? std::optional(std::string(RequestFailureLines::prefix) + *expected) : std::nullopt;
        EXPECT_EQ(printed, want) << lines.back();
    }
}

}  // namespace
}  // namespace demo
