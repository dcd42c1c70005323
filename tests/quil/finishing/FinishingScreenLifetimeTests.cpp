/*
 * Pushes each finishing screen onto a navigation stack and checks that nothing of it stays alive
 * once popped. expectNothingOutlives does the pushing, popping and checking for each PushedScreen,
 * and each entry gives a label, a factory and a name. The provider list is built twice, from a
 * category id and from search text.
 */
#include "quil/finishing/FinishingScreens.h"
#include "quil/finishing/home/FinishingCategoryVC.h"
#include "quil/finishing/provider-list/FinishingProviderListVC.h"

#include "FinishingScreenFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quil {
namespace {

using FinishingScreenLifetimeTests = FinishingScreenFixture;

TEST_F(FinishingScreenLifetimeTests, NothingOutlivesItsPlaceOnTheNavigationStack) {
    const std::vector<PushedScreen> screens = {
        {"home", [] { return std::make_shared<FinishingCategoryVC>(); }, "FinishingCategoryVC"},
        {"list by category",
         [] {
             FinishingProvidersListArguments arguments;
             arguments.catId = 1;
             return makeFinishingProviderList(arguments);
         },
         "FinishingProviderList"},
        {"list by search",
         [] {
             FinishingProvidersListArguments arguments;
             // The search route sets `from` and the search text in place of a category id.
             arguments.from = FromPage::Search;
             arguments.searchText = "co";
             return makeFinishingProviderList(arguments);
         },
         "FinishingProviderList"},
    };
    expectNothingOutlives(screens);
}

}  // namespace
}  // namespace quil
