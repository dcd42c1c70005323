/*
 * Checks that each car screen is released when it leaves the navigation stack and that its
 * outstanding requests reach nothing afterwards. A table of screen cases gives each screen's
 * factory and the path of the request it sends on load. One test hands every factory to the host's
 * lifetime check. Another test holds a reply back for each path, pops the screen before the reply
 * arrives, and expects no load or error log line. A third test stalls 300 filter requests and
 * expects the category home to load anyway.
 */
#include "quil/car/CarScreens.h"
#include "quil/car/filter/CarFilterVC.h"
#include "quil/car/home/CarCategoryPresenterProtocol.h"
#include "quil/car/home/CarCategoryVC.h"
#include "quil/car/provider-list/CarProvidersListVC.h"
#include "quil/car/provider-page/CarDetailsViewController.h"

#include "CarScreenFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

// A row of the lifetime table. The factory builds a fresh screen on every call. A null path
// excludes the screen from the late-reply test.
struct ScreenCase {
    const char* name;
    std::function<std::shared_ptr<UIViewController>()> make;
    const char* path;  // the request the screen sends when it loads
};

// Category 1 named Maintenance is enough for the providers list to build and send its by-category
// request.
CarProvidersListArguments category() {
    CarProvidersListArguments arguments;
    arguments.catId = 1;
    arguments.catName = "Maintenance";
    return arguments;
}

// The table is built on the first call and shared by both table-driven tests.
const std::vector<ScreenCase>& screens() {
    static const std::vector<ScreenCase> cases = {
        {"CarCategoryVC", [] { return std::make_shared<CarCategoryVC>(); }, "/CarServices/CarServiceCategories"},
        {"CarProvidersListVC", [] { return makeCarProvidersList(category()); }, "/CarServices/GetProvidersByCategoryId"},
        {"CarFilterVC", [] { return makeCarFilter(); }, "/CarServices/PreCarServices"},
        {"CarDetailsViewController", [] { return makeCarDetails("car-001"); }, nullptr},
    };
    return cases;
}

using CarScreenLifetimeTests = CarScreenFixture;

TEST_F(CarScreenLifetimeTests, NothingOutlivesItsPlaceOnTheNavigationStack) {
    std::vector<PushedScreen> pushed;
    for (const auto& screen : screens()) pushed.push_back({screen.name, screen.make});
    expectNothingOutlives(pushed);
}

TEST_F(CarScreenLifetimeTests, ALateReplyForAPoppedScreenIsDropped) {
    for (const auto& screen : screens()) {
        if (!screen.path) continue;
        SCOPED_TRACE(screen.name);
        lines.clear();
        // The 100 ms delay makes the reply land only after the pop below. The reply is a
        // well-formed success, so any load line would show it reached the popped screen.
        server.scriptNextReply(screen.path, ScriptedReply::reply(200, R"({"status": true, "totalPages": 2, "data": []})")
                                                .delayedBy(std::chrono::milliseconds(100)));
        std::weak_ptr<UIViewController> gone;
        {
            auto vc = screen.make();
            nav->pushViewController(vc, true);
            gone = vc;
        }
        nav->popViewController(true);
        EXPECT_TRUE(gone.expired());
        drainRequestsAndImages();
        EXPECT_EQ(count("FROM DID Load"), 0);
        EXPECT_EQ(count("error"), 0);
    }
}

// 300 filters opened and left while their server stalls: their requests stop holding the host's
// six connections, so the next screen's first request is not queued behind them (it would wait
// for their 60 s time-out).
TEST_F(CarScreenLifetimeTests, ScreensLeftWhileTheirServerStallsDoNotHoldUpTheNextScreen) {
    const std::string preFilter = "/CarServices/PreCarServices";
    // Each stall is 70 s, longer than the 60 s time-out, so none of these requests ends on its own
    // during the test.
    for (int i = 0; i < 300; ++i)
        server.scriptNextReply(preFilter, ScriptedReply::reply(200, R"({"status": true})").delayedBy(std::chrono::seconds(70)));
    ScreenTracker seen;
    for (int round = 0; round < 300; ++round) {
        auto filter = makeCarFilter();
        nav->pushViewController(filter, false);
        seen.track(filter);
        // Each filter's request goes out while it is shown; the first surely reaches the server.
        if (round == 0) {
            ASSERT_TRUE(runUntil([&] { return !requestsTo(preFilter).empty(); }));
        } else {
            RunLoop::main().runOnce();
        }
        filter.reset();
        nav->popViewController(false);
    }

    auto home = std::make_shared<CarCategoryVC>();
    nav->pushViewController(home, false);
    // categoriesCount gets a value only after the home's reply is handled. A time-out here means
    // the request queued behind the stalled ones.
    EXPECT_TRUE(runUntil([&] { return home->presenter->categoriesCount().has_value(); }))
        << "the live screen's request waits behind requests nobody will read";
    server.clearScripts();
    nav->popViewController(false);
    expectReleasedAndRepliesDropped(seen);
}

}  // namespace
}  // namespace quil
