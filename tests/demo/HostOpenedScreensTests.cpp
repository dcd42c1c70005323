#include "demo/HostOpenedScreens.h"

#include "demo/DemoHost.h"
#include "demo/DemoOptions.h"

#include "platform/foundation/RunLoop.h"
#include "platform/net/HTTPSession.h"
#include "platform/uikit/UINavigationController.h"
#include "sandbox/server/SandboxServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

using namespace std::chrono_literals;
using namespace quil_platform;

namespace demo {
namespace {

// The search results give up on a list that does not come in time; the request is cancelled
// then, and its reply, arriving later, must find nothing of the call that gave up.
TEST(HostOpenedScreens, ListThatComesTooLateIsCancelledAndWritesNothing) {
    sandbox::SandboxServer server;
    server.start();
    const auto state = std::filesystem::temp_directory_path() / "quil-demo-host-opened-screens";
    std::string error;
    auto options = DemoOptions::parse({"--server", server.baseURL(), "--state-dir", state.string(), "--quiet"}, error);
    ASSERT_TRUE(options) << error;
    DemoHost host(*options);
    ASSERT_TRUE(host.start(error)) << error;
    host.settle();
    const auto screensBefore = host.navigationController()->viewControllers().size();

    for (const auto& reply : {sandbox::ScriptedReply::reply(500), sandbox::ScriptedReply::reply(200, "{}")})
        server.scriptNextReply("Categories/getProvidersv2", reply.delayedBy(1500ms));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        error.clear();
        EXPECT_FALSE(HostOpenedScreens(host, 200ms).open("SearchMedicalProviderVC", error)) << attempt;
        EXPECT_EQ(error, "the medical providers did not arrive in time");
        EXPECT_TRUE(RunLoop::main().runUntil([] { return HTTPSession::shared().tasksInFlight() == 0; }, 1s))
            << "the request given up is still out";
    }
    // Past the server's delay: had the replies been delivered, they would write into the frames
    // of the calls that gave up (AddressSanitizer: stack-use-after-return).
    RunLoop::main().runFor(2s);
    EXPECT_EQ(host.navigationController()->viewControllers().size(), screensBefore);
}

}  // namespace
}  // namespace demo

// Stack frames that returned are kept poisoned, so a write into one fails the test at once.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "detect_stack_use_after_return=1"; }
#endif
