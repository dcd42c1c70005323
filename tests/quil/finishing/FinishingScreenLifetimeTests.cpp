#include "quil/finishing/FinishingScreens.h"
#include "quil/finishing/home/FinishingCategoryVC.h"
#include "quil/finishing/provider-list/FinishingProviderListVC.h"

#include "FinishingScreenFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace quil {
namespace {

struct ScreenCase {
    const char* name;
    const char* layout;
    std::function<std::shared_ptr<UIViewController>()> make;
};

using FinishingScreenLifetimeTests = FinishingScreenFixture;

TEST_F(FinishingScreenLifetimeTests, NothingOutlivesItsPlaceOnTheNavigationStack) {
    const std::vector<ScreenCase> screens = {
        {"home", "FinishingCategoryVC", [] { return std::make_shared<FinishingCategoryVC>(); }},
        {"list by category", "FinishingProviderList",
         [] {
             FinishingProvidersListArguments arguments;
             arguments.catId = 1;
             return makeFinishingProviderList(arguments);
         }},
        {"list by search", "FinishingProviderList",
         [] {
             FinishingProvidersListArguments arguments;
             arguments.from = FromPage::Search;
             arguments.searchText = "co";
             return makeFinishingProviderList(arguments);
         }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        EXPECT_EQ(screen.make()->nibName(), screen.layout);
        ScreenTracker seen;
        pushAndPop(screen.make, 200, seen);
        expectReleasedAndRepliesDropped(seen);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace quil
