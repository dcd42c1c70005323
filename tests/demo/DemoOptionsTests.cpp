/*
 * Tests DemoOptions: its command-line parsing and its static helpers. Covered are: the rule for
 * which server URLs are accepted, the defaults, every option read back, refused arguments with the
 * reason found in the error text, help, the asset base URL derived from a server URL, and the
 * state directory taken from XDG_STATE_HOME. Parsing goes through a local wrapper, so a test can
 * pass a braced list of strings.
 */
#include "demo/DemoOptions.h"

#include "platform/net/URL.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace quil_platform;

namespace demo {
namespace {

// One case of the server rule: a URL and whether refusalOf should find nothing wrong with it.
struct ServerCase {
    const char* url;
    bool allowed;
};

// Lets gtest name a failing parameter by its expected outcome and its URL, instead of printing the
// struct's raw bytes.
void PrintTo(const ServerCase& c, std::ostream* out) { *out << (c.allowed ? "allows " : "refuses ") << c.url; }

class ServerURLRule : public ::testing::TestWithParam<ServerCase> {};

// refusalOf returns an empty optional when the URL is accepted, so "has no refusal" must equal
// allowed.
TEST_P(ServerURLRule, HttpOnlyOnLoopbackHttpsAnywhere) {
    const auto& [url, allowed] = GetParam();
    EXPECT_EQ(!DemoOptions::refusalOf(url).has_value(), allowed) << url;
}

// Plain http is allowed only on a loopback host: any 127.x.y.z, localhost in any letter case, or
// [::1], with the scheme's case ignored. https is allowed on any host. Refused are: hosts that
// only begin with a loopback address (a longer domain, or user info before '@'), a hexadecimal
// host form, other addresses, other schemes, a URL without a scheme, and the empty string.
INSTANTIATE_TEST_SUITE_P(
    Servers, ServerURLRule,
    ::testing::Values(ServerCase{"http://127.0.0.1:8080/sdk/api/v1", true}, ServerCase{"http://127.9.8.7/sdk", true},
                      ServerCase{"http://localhost:3000/sdk/api/v1", true}, ServerCase{"http://LocalHost/x", true},
                      ServerCase{"http://[::1]:8080/sdk/api/v1", true}, ServerCase{"HTTP://127.0.0.1/x", true},
                      ServerCase{"https://sdk.example.com/sdk/api/v1", true},
                      ServerCase{"https://203.0.113.5:8443/sdk", true},
                      ServerCase{"http://example.com/sdk/api/v1", false}, ServerCase{"http://128.0.0.1/x", false},
                      ServerCase{"http://127.0.0.1.example.com/x", false},
                      ServerCase{"http://127.0.0.1@example.com/x", false}, ServerCase{"http://0x7f000001/x", false},
                      ServerCase{"http://[::2]/x", false}, ServerCase{"http://10.0.0.1/x", false},
                      ServerCase{"ftp://127.0.0.1/x", false}, ServerCase{"127.0.0.1:8080/sdk", false},
                      ServerCase{"", false}));

// Takes the vector by value, so tests can pass braced lists. Any refusal reason is left in error.
std::optional<DemoOptions> parse(std::vector<std::string> arguments, std::string& error) {
    return DemoOptions::parse(arguments, error);
}

// With no arguments there is no server, assets URL or script, the language is English, the wait is
// ten seconds, both directories are set, and quiet is off.
TEST(DemoOptionsParse, DefaultsStartTheSandboxInEnglish) {
    std::string error;
    const auto options = parse({}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_FALSE(options->serverURL);
    EXPECT_FALSE(options->assetsURL);
    EXPECT_FALSE(options->scriptFile);
    EXPECT_EQ(options->language, "en");
    EXPECT_EQ(options->wait, std::chrono::seconds(10));
    EXPECT_FALSE(options->resourcesDirectory.empty());
    EXPECT_FALSE(options->stateDirectory.empty());
    EXPECT_FALSE(options->quiet);
}

// Two values are normalized here. The assets URL gains a trailing slash ("…/a" reads back as
// "…/a/"). "--wait 0.25" is taken as fractional seconds, giving 250 ms.
TEST(DemoOptionsParse, ReadsEveryOption) {
    std::string error;
    const auto options = parse({"--server", "https://sdk.example.com/sdk/api/v1", "--assets", "https://cdn.example.com/a",
                                "--lang", "ar-EG", "--wait", "0.25", "--script", "walk.txt", "--resources", "/r",
                                "--state-dir", "/s", "--quiet"},
                               error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->serverURL, "https://sdk.example.com/sdk/api/v1");
    EXPECT_EQ(options->assetsURL, "https://cdn.example.com/a/");
    EXPECT_EQ(options->language, "ar-EG");
    EXPECT_EQ(options->wait, std::chrono::milliseconds(250));
    EXPECT_EQ(options->scriptFile, std::filesystem::path("walk.txt"));
    EXPECT_EQ(options->resourcesDirectory, std::filesystem::path("/r"));
    EXPECT_EQ(options->stateDirectory, std::filesystem::path("/s"));
    EXPECT_TRUE(options->quiet);
}

// Each case pairs arguments with a fragment that the error must contain, which pins the reason
// without pinning the wording around it. --lang refuses a malformed code ("a b", "x") with a
// different reason than a well-formed but unsupported one ("fr", "english"). Only the latter lists
// en and ar. "--script" with nothing after it and an unknown option each have their own reason.
TEST(DemoOptionsParse, RefusesBadArgumentsWithAReason) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--server", "http://example.com/sdk/api/v1"}, "loopback"},
        {{"--assets", "http://example.com/assets/"}, "loopback"},
        {{"--server", "not a url"}, "absolute URL"},
        {{"--wait", "soon"}, "seconds"},
        {{"--wait", "-1"}, "seconds"},
        {{"--wait", "nan"}, "seconds"},
        {{"--lang", "a b"}, "language code"},
        {{"--lang", "x"}, "language code"},
        {{"--lang", "fr"}, "not a supported language code (supported: en, ar)"},
        {{"--lang", "english"}, "supported: en, ar"},
        {{"--script"}, "needs a value"},
        {{"--frobnicate"}, "unknown argument"},
    };
    for (const auto& [arguments, reason] : cases) {
        std::string error;
        // arguments.front() names the failing case in the message.
        EXPECT_FALSE(parse(arguments, error)) << arguments.front();
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

// "--help" parses successfully and sets showHelp; it is not an error. The usage text must name
// every option and the script commands "tap N|TEXT", "tap @NAME[:K]" and "expect TEXT".
TEST(DemoOptionsParse, HelpIsAFlag) {
    std::string error;
    const auto options = parse({"--help"}, error);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->showHelp);
    for (const char* word : {"--server", "--assets", "--lang", "--wait", "--script", "--quiet", "tap N|TEXT", "tap @NAME[:K]",
                             "expect TEXT"})
        EXPECT_NE(DemoOptions::usage().find(word), std::string::npos) << word;
}

TEST(DemoOptionsAssets, TheServersHostWithTheSandboxAssetPath) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"http://127.0.0.1:8080/sdk/api/v1", "http://127.0.0.1:8080/assets/"},
        {"https://sdk.example.com/sdk/api/v1?x=1", "https://sdk.example.com/assets/"},
        {"https://sdk.example.com:8443/sdk", "https://sdk.example.com:8443/assets/"},
        {"http://[::1]:9000/sdk/api/v1", "http://[::1]:9000/assets/"},
    };
    for (const auto& [server, assets] : cases) {
        const auto url = URL::parse(server);
        ASSERT_TRUE(url) << server;
        EXPECT_EQ(DemoOptions::assetBaseURLFor(*url), assets);
    }
}

// The old value is copied into a std::string before setenv, because the pointer that getenv
// returned may not stay valid once the environment changes. Afterwards the variable is restored,
// or removed if it was unset, so later tests see the environment as before. The EXPECT does not
// return early, so the restore always runs.
TEST(DemoOptionsState, FollowsXdgStateHome) {
    const char* saved = std::getenv("XDG_STATE_HOME");
    const std::string previous = saved ? saved : "";
    setenv("XDG_STATE_HOME", "/tmp/state-home", 1);
    EXPECT_EQ(DemoOptions::defaultStateDirectory(), std::filesystem::path("/tmp/state-home/quil-demo"));
    if (saved) setenv("XDG_STATE_HOME", previous.c_str(), 1);
    else unsetenv("XDG_STATE_HOME");
}

}  // namespace
}  // namespace demo
