#include "quil/wedding/WeddingScreens.h"
#include "quil/wedding/filter/WeddingFilterVC.h"
#include "quil/wedding/home/WeddingCategoryVC.h"
#include "quil/wedding/provider-list/WeddingProvidersListVC.h"
#include "quil/wedding/provider-page/WeddingDetialsViewController.h"

#include "WeddingScreenFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace quil {
namespace {

struct ScreenCase {
    const char* name;
    std::function<std::shared_ptr<UIViewController>()> make;
};

const std::vector<ScreenCase>& screens() {
    static const std::vector<ScreenCase> cases = {
        {"WeddingCategoryVC", [] { return std::make_shared<WeddingCategoryVC>(); }},
        {"WeddingProvidersListVC",
         [] {
             WeddingProvidersListArguments arguments;
             arguments.catId = 1;
             return makeWeddingProvidersList(arguments);
         }},
        {"WeddingFilterVC", [] { return makeWeddingFilter(); }},
        {"WeddingDetialsViewController", [] { return makeWeddingDetails("wed-101", 1); }},
    };
    return cases;
}

using WeddingScreenLifetimeTests = WeddingScreenFixture;

TEST_F(WeddingScreenLifetimeTests, NothingOutlivesItsPlaceOnTheNavigationStack) {
    constexpr int rounds = 200;
    for (const auto& screen : screens()) {
        SCOPED_TRACE(screen.name);
        std::vector<std::weak_ptr<UIViewController>> screensSeen;
        std::vector<std::weak_ptr<UIView>> viewsSeen;
        for (int round = 0; round < rounds; ++round) {
            auto vc = screen.make();
            EXPECT_EQ(vc->nibName(), screen.name);
            nav->pushViewController(vc, true);
            screensSeen.push_back(vc);
            viewsSeen.push_back(vc->view());
            vc.reset();
            nav->popViewController(true);
            // Some replies arrive while their screen is still up, most after it has gone.
            if (round % 50 == 0) RunLoop::main().runOnce();
        }
        for (std::size_t index = 0; index < screensSeen.size(); ++index) {
            ASSERT_TRUE(screensSeen[index].expired()) << "screen of round " << index;
            ASSERT_TRUE(viewsSeen[index].expired()) << "view of round " << index;
        }
        // Late replies for screens that are gone are dropped without harm.
        drainRequestsAndImages();
        EXPECT_EQ(nav->viewControllers().size(), 1u);
    }
}

TEST_F(WeddingScreenLifetimeTests, AShownScreenAndItsOpenSuggestionsGoWithTheScreen) {
    auto filter = makeWeddingFilter();
    std::weak_ptr<WeddingFilterVC> weakFilter = filter;
    nav->pushViewController(filter, true);
    ASSERT_TRUE(runUntil([&] { return !filter->cityDropDown->dataSource().empty(); }));
    auto field = filter->searchTextField.lock();
    field->simulateTyping("ro");
    ASSERT_TRUE(field->isShowingResults());
    const std::size_t windowViews = window->subviews().size();
    field.reset();
    filter.reset();
    nav->popViewController(true);
    EXPECT_TRUE(weakFilter.expired());
    EXPECT_EQ(window->subviews().size(), windowViews - 1) << "the suggestion list left the window";
}

}  // namespace
}  // namespace quil
