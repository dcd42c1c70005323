#include "quil/car/CarScreens.h"
#include "quil/car/filter/CarFilterVC.h"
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

struct ScreenCase {
    const char* name;
    std::function<std::shared_ptr<UIViewController>()> make;
    const char* path;  // the request the screen sends when it loads
};

CarProvidersListArguments category() {
    CarProvidersListArguments arguments;
    arguments.catId = 1;
    arguments.catName = "Maintenance";
    return arguments;
}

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
    constexpr int rounds = 200;
    for (const auto& screen : screens()) {
        SCOPED_TRACE(screen.name);
        std::vector<std::weak_ptr<UIViewController>> screensSeen;
        std::vector<std::weak_ptr<UIView>> viewsSeen;
        for (int round = 0; round < rounds; ++round) {
            auto vc = screen.make();
            nav->pushViewController(vc, true);
            EXPECT_EQ(vc->nibName(), screen.name);
            screensSeen.push_back(vc);
            viewsSeen.push_back(vc->view());
            vc.reset();
            nav->popViewController(true);
            if (round % 50 == 0) RunLoop::main().runOnce();
        }
        for (std::size_t index = 0; index < screensSeen.size(); ++index) {
            ASSERT_TRUE(screensSeen[index].expired()) << "screen of round " << index;
            ASSERT_TRUE(viewsSeen[index].expired()) << "view of round " << index;
        }
        drainRequestsAndImages();
        EXPECT_EQ(nav->viewControllers().size(), 1u);
    }
}

TEST_F(CarScreenLifetimeTests, ALateReplyForAPoppedScreenIsDropped) {
    for (const auto& screen : screens()) {
        if (!screen.path) continue;
        SCOPED_TRACE(screen.name);
        lines.clear();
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

}  // namespace
}  // namespace quil
