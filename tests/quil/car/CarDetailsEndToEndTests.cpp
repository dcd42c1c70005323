/*
 * Drives the car screens end to end against the sandbox server set up by CarDetailsFixture. The
 * first test goes from the car home screen, through a subcategory strip, to a provider page, then
 * works the services tab's fee and instalment figures. The second test pages through the provider
 * list, fetches every provider's details plus one unknown id, and checks that the sandbox data
 * covers every case the provider page handles. runUntil waits for a condition and returns whether
 * it became true.
 */
#include "CarDetailsFixture.h"

#include "quil/car/home/CarCategoryPresenter.h"
#include "quil/car/home/CarCategoryVC.h"
#include "quil/car/home/CarServiceTVCell.h"
#include "quil/car/provider-list/CarProviderListModel.h"
#include "quil/car/provider-page/CarDetailsModel.h"
#include "quil/car/services-tab/CarServicesViewController.h"
#include "quil/core/APICLient.h"
#include "quil/instalments/plans/SubCatCollectionCell.h"
#include "quil/ui/TextFieldDesignable.h"

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/widgets/FormTextField.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace quil {
namespace {

using CarDetailsEndToEndTests = CarDetailsFixture;

TEST_F(CarDetailsEndToEndTests, ACardOpensThePageWhoseServicesTabComputesTheChosenPlansFee) {
    auto home = std::make_shared<CarCategoryVC>();
    nav->pushViewController(home, false);
    // Categories load asynchronously, so the test waits until the presenter has a count before
    // laying out the table.
    ASSERT_TRUE(runUntil([&] { return home->presenter && home->presenter->categoriesCount().has_value(); }));
    auto table = home->subCategoryTableView();
    table->layoutIfNeeded();
    // Row 0's cell holds its strip of subcategories only weakly, so it is locked to get a usable
    // pointer.
    auto strip = std::dynamic_pointer_cast<CarServiceTVCell>(table->cellForRow(IndexPath::forRow(0)))->subCatCollectionView.lock();
    strip->layoutIfNeeded();
    // Selecting the strip's item 1 pushes the provider page, which is then found as the navigation
    // stack's top controller.
    ASSERT_TRUE(strip->simulateSelectItem(IndexPath::forItem(1)));

    auto page = std::dynamic_pointer_cast<CarDetailsViewController>(nav->topViewController());
    ASSERT_NE(page, nullptr);
    auto services = servicesTabWithPlans<CarServicesViewController>(*page);
    ASSERT_NE(services, nullptr);
    // The name shows which provider the selected item opened.
    EXPECT_EQ(page->nameLabel.lock()->text(), "Delta Centre 2");
    services->totalAmountTxt.lock()->simulateTyping("100000");
    auto plans = services->installmentCV.lock();
    plans->layoutIfNeeded();
    ASSERT_TRUE(plans->simulateSelectItem(IndexPath::forItem(1)));
    // With a total of 100,000 and plan 1 chosen, the fee is 3,000. The next figure, 2,400 after a
    // 20,000 down payment, fits the same 3% on 100,000 − 20,000 = 80,000.
    EXPECT_EQ(services->adminFeesLbl.lock()->text(), "3,000");
    services->downPaymentTextField.lock()->simulateTyping("20000");
    EXPECT_EQ(services->adminFeesLbl.lock()->text(), "2,400");
    // Lays the plans out again so the chosen cell shows figures based on the new down payment.
    plans->layoutIfNeeded();
    auto chosen = std::dynamic_pointer_cast<SubCatCollectionCell>(plans->cellForItem(IndexPath::forItem(1)));
    EXPECT_EQ(chosen->installmentLbl.lock()->text(), "4,734 EGP");
    // Typing and re-layout must not send the details request again.
    EXPECT_EQ(requestsTo("/CarServices/details/car-002").size(), 1u);
}

// Every provider the car lists send has a page in the sandbox, and together they show every case
// the page knows.
TEST_F(CarDetailsEndToEndTests, TheSandboxHasAPageForEveryListedProvider) {
    // Two pages of up to 100 providers each. Requiring more than 100 ids proves the second page
    // was not empty.
    std::vector<std::string> ids;
    for (int page = 1; page <= 2; ++page) {
        bool done = false;
        APICLient().executeQuery<CarProviderListModel>({{"page", page}, {"pageSize", 100}}, APIRouter::carServices(),
                                                       [&](Result<CarProviderListModel> result) {
                                                           done = true;
                                                           // done is set before the asserts, so a failed
                                                           // assert, which only leaves this lambda, still ends
                                                           // the wait below.
                                                           ASSERT_TRUE(result.isSuccess());
                                                           const auto& providers = result.value().data;
                                                           ASSERT_TRUE(providers.has_value());
                                                           for (const auto& provider : *providers)
                                                               ids.push_back(provider.id.value_or(""));
                                                       });
        ASSERT_TRUE(runUntil([&] { return done; }));
    }
    ASSERT_GT(ids.size(), 100u);
    // An id the sandbox does not know, expected to fail with 404.
    ids.push_back("no-such-provider");

    std::map<std::string, Result<CarDetailsModel>> replies;
    // All requests are sent before waiting. Replies are keyed by id, and the wait ends once every
    // id has one.
    for (const auto& id : ids)
        APICLient().executeQuery<CarDetailsModel>({}, APIRouter::getCarDetails(id),
                                                  [&replies, id](Result<CarDetailsModel> result) { replies.emplace(id, std::move(result)); });
    ASSERT_TRUE(runUntil([&] { return replies.size() == ids.size(); }));

    std::set<std::string> withoutData;
    std::set<ContactType> contactTypes;
    // Each flag records whether at least one provider page showed that case.
    bool branchWithLink = false, branchWithoutLink = false, groupWithoutBrands = false, longAbout = false;
    std::size_t brandGroups = 0;
    for (const auto& [id, result] : replies) {
        if (id == "no-such-provider") {
            ASSERT_TRUE(result.isFailure());
            EXPECT_EQ(result.error().statusCode, 404);
            continue;
        }
        ASSERT_TRUE(result.isSuccess()) << id;
        const auto& data = result.value().data;
        if (!data) {
            withoutData.insert(id);
            continue;
        }
        EXPECT_EQ(data->id, id);
        EXPECT_TRUE(data->rating && data->services && data->about);
        for (const auto& contact : data->contacts.value_or(std::vector<ServiceContacts>{})) contactTypes.insert(contact.type);
        for (const auto& branch : data->branches.value_or(std::vector<ServiceBranch>{}))
            (branch.url ? branchWithLink : branchWithoutLink) = true;
        for (const auto& group : data->brandTypes.value_or(std::vector<BrandType>{})) {
            ++brandGroups;
            groupWithoutBrands = groupWithoutBrands || !group.brands;
        }
        longAbout = longAbout || data->about->size() > 400;
    }
    // Exactly one listed provider replies with no data, and the page tests use it for the empty
    // case.
    EXPECT_EQ(withoutData, std::set<std::string>{"car-031"});
    // Six different contact types appear across all pages.
    EXPECT_EQ(contactTypes.size(), 6u);
    EXPECT_TRUE(branchWithLink && branchWithoutLink && groupWithoutBrands && longAbout);
    // There are more brand groups than ids, so some pages carry several groups.
    EXPECT_GT(brandGroups, ids.size());
}

}  // namespace
}  // namespace quil
