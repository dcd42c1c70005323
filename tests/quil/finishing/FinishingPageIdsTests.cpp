/*
 * Checks which id each part of the finishing provider page keeps. The page's providerId is empty
 * until the details reply arrives and then takes the id the reply carries. configuredProviderId
 * and the services tab keep the id the page was opened with.
 */
#include "FinishingPageFixture.h"

#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"

#include <gtest/gtest.h>

#include <string>

namespace quil {
namespace {

using sandbox::ScriptedReply;

using FinishingPageIdsTests = FinishingPageFixture;

// The page keeps the id the reply carried; what it was opened with still reaches the services tab.
TEST_F(FinishingPageIdsTests, ThePageHoldsTheRepliedIdAndTheServicesTabTheConfiguredOne) {
    // The replied id "fin-101-b" differs from the requested "fin-101", so each assertion shows
    // which of the two a value came from.
    server.scriptNextReply("/Finishing/details/fin-101",
                           ScriptedReply::reply(200, R"({"status": true, "data": {
                               "id": "fin-101-b", "name": "Nile", "rating": 4, "reviews": 1, "productType": 0,
                               "isFavourite": false, "pricingType": "m²", "categoryId": 3, "subCategoryId": 12}})"));
    auto page = pushPage("fin-101");
    EXPECT_EQ(page->providerId, "") << "nothing before the reply";
    // Children appear only once the reply has been handled, so this waits on them before reading
    // the id.
    ASSERT_TRUE(runUntil([&] { return !page->children().empty(); }));
    EXPECT_EQ(page->providerId, "fin-101-b");
    EXPECT_EQ(page->configuredProviderId(), "fin-101");
    auto services = tabs<FinishingServicesViewController>(*page);
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0]->finishId, "fin-101");
}

}  // namespace
}  // namespace quil
