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
    for (const auto& screen : screens()) {
        SCOPED_TRACE(screen.name);
        EXPECT_EQ(screen.make()->nibName(), screen.name);
        // Replies to the screens that are gone are dropped without harm.
        ScreenTracker seen;
        pushAndPop(screen.make, 200, seen);
        expectReleasedAndRepliesDropped(seen);
        if (HasFatalFailure()) return;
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
