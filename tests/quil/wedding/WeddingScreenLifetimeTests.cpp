/*
 * Checks that each wedding screen, together with what it made, is released once it leaves the
 * navigation stack, and that server replies arriving after it left reach nothing. screens lists a
 * maker per screen, built once. The shared expectNothingOutlives walks that list, and the
 * late-reply test reuses it by position.
 */
#include "quil/wedding/WeddingScreens.h"
#include "quil/wedding/filter/WeddingFilterVC.h"
#include "quil/wedding/home/WeddingCategoryVC.h"
#include "quil/wedding/provider-list/WeddingProvidersListVC.h"
#include "quil/wedding/package-details/WeddingPackageDetailsVC.h"
#include "quil/wedding/package-details/WeddingPackageDetialsConfigurator.h"
#include "quil/wedding/provider-page/WeddingDetialsViewController.h"
#include "quil/wedding/services-tab/WeddingServiceViewController.h"

#include "WeddingScreenFixture.h"

#include "platform/uikit/UISegmentedControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quil {
namespace {

// Indexes 3 and 4, the details page and the package details, are used by position below.
const std::vector<PushedScreen>& screens() {
    static const std::vector<PushedScreen> cases = {
        {"WeddingCategoryVC", [] { return std::make_shared<WeddingCategoryVC>(); }},
        {"WeddingProvidersListVC",
         [] {
             WeddingProvidersListArguments arguments;
             arguments.catId = 1;
             return makeWeddingProvidersList(arguments);
         }},
        {"WeddingFilterVC", [] { return makeWeddingFilter(); }},
        {"WeddingDetialsViewController", [] { return makeWeddingDetails("wed-101", 1); }},
        {"WeddingPackageDetailsVC",
         [] {
             auto details = std::make_shared<WeddingPackageDetailsVC>();
             WeddingPackageDetialsConfigurator().configure(details, "hall-gold");
             return details;
         }},
    };
    return cases;
}

using WeddingScreenLifetimeTests = WeddingScreenFixture;

TEST_F(WeddingScreenLifetimeTests, NothingOutlivesItsPlaceOnTheNavigationStack) {
    // Replies to the screens that are gone are dropped without harm.
    expectNothingOutlives(screens());
}

TEST_F(WeddingScreenLifetimeTests, AShownScreenAndItsOpenSuggestionsGoWithTheScreen) {
    auto filter = makeWeddingFilter();
    std::weak_ptr<WeddingFilterVC> weakFilter = filter;
    nav->pushViewController(filter, true);
    ASSERT_TRUE(runUntil([&] { return !filter->cityDropDown->dataSource().empty(); }));
    auto field = filter->searchTextField.lock();
    field->simulateTyping("ro");
    ASSERT_TRUE(field->isShowingResults());
    // Counted while the suggestion list is shown, so the pop must bring the window one subview
    // lower.
    const std::size_t windowViews = window->subviews().size();
    // Dropping the test's own strong references leaves the navigation stack as the only owner, so
    // the pop alone decides whether the screen is freed.
    field.reset();
    filter.reset();
    nav->popViewController(true);
    EXPECT_TRUE(weakFilter.expired());
    EXPECT_EQ(window->subviews().size(), windowViews - 1) << "the suggestion list left the window";
}

TEST_F(WeddingScreenLifetimeTests, APageWithEveryTabAndALateReplyGoWithTheirScreens) {
    // A page that received its reply and built every tab goes with all of them; the services tabs'
    // plan replies arrive after the pop and are dropped.
    std::vector<std::weak_ptr<UIViewController>> children;
    {
        auto page = makeWeddingDetails("wed-101", 1);
        nav->pushViewController(page, false);
        // The page builds its tabs once its reply has arrived.
        ASSERT_TRUE(runUntil([&] { return !page->children().empty(); }));
        // Switching to segments 1, 2 and back to 0 makes the page build every tab, four children
        // in all.
        for (int segment : {1, 2, 0}) page->tabSegment.lock()->simulateSegmentChange(segment);
        for (const auto& child : page->children()) children.push_back(child);
        nav->popViewController(false);
    }
    ASSERT_EQ(children.size(), 4u);
    for (const auto& child : children) EXPECT_TRUE(child.expired());

    // Replies that arrive after their screen has gone reach nobody.
    drainRequestsAndImages();
    // Requests from the first part are cleared so the counts below are per path.
    server.clearRequests();
    for (const char* path : {"/Wedding/details", "/Wedding/PackageDetails"}) {
        SCOPED_TRACE(path);
        // The delay keeps the reply on the server until after the screen has been popped.
        server.scriptNextReply(path, sandbox::ScriptedReply::reply(200, R"({"status": true, "data": {"name": "Late"}})")
                                         .delayedBy(std::chrono::milliseconds(100)));
        std::weak_ptr<UIViewController> gone;
        {
            auto vc = std::string(path) == "/Wedding/details" ? screens()[3].make() : screens()[4].make();
            nav->pushViewController(vc, false);
            gone = vc;
        }
        // The screen leaves while the server still holds its request.
        ASSERT_TRUE(runUntil([&] { return requestsTo(path).size() == 1u; }));
        nav->popViewController(false);
        EXPECT_TRUE(gone.expired());
        drainRequestsAndImages();
        // Still one request: the late reply started no further request.
        EXPECT_EQ(requestsTo(path).size(), 1u);
        server.clearRequests();
    }
}

}  // namespace
}  // namespace quil
