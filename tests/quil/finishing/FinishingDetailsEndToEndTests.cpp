/*
 * End-to-end tests of the finishing provider page. The first test drives the UI from the
 * categories screen. It opens a provider page from the first category row, types amounts into the
 * instalment calculator, and opens a package's details, checking labels and request counts along
 * the way. The second calls the API directly, going from categories to providers to each
 * provider's details. The replies together must cover every contact type, product type, branch and
 * image case, with exactly the expected failures.
 */
#include "FinishingPageFixture.h"

#include "quil/core/APICLient.h"
#include "quil/finishing/home/FinishingCategoriesModel.h"
#include "quil/finishing/home/FinishingCategoryVC.h"
#include "quil/finishing/home/FinishingTVCell.h"
#include "quil/finishing/provider-list/FinishingProvidersListModel.h"
#include "quil/finishing/provider-page/FinishingDetailsModel.h"
#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"
#include "quil/instalments/package-details/PackageDetialsVC.h"
#include "quil/instalments/plans/PackagesCell.h"
#include "quil/instalments/plans/SubCatCollectionCell.h"
#include "quil/ui/TextFieldDesignable.h"

#include "platform/uikit/UIButton.h"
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

using FinishingDetailsEndToEndTests = FinishingPageFixture;

TEST_F(FinishingDetailsEndToEndTests, ACardOpensThePageWhoseCalculatorAndPackagesWork) {
    auto home = std::make_shared<FinishingCategoryVC>();
    nav->pushViewController(home, false);
    // Waits until the presenter exists and reports a category count, meaning the categories reply
    // has arrived.
    ASSERT_TRUE(runUntil([&] { return home->presenter && home->presenter->categoriesCount().has_value(); }));
    auto table = home->subCategoryTableView();
    table->layoutIfNeeded();
    // The table is laid out first so that the first row's cell exists to be fetched.
    auto row = std::dynamic_pointer_cast<FinishingTVCell>(table->cellForRow(IndexPath::forRow(0)));
    ASSERT_NE(row, nullptr);
    // The strip fills from its own data, so it is laid out again on each check until it has items.
    auto strip = row->subCatCollectionView.lock();
    ASSERT_TRUE(runUntil([&] {
        strip->layoutIfNeeded();
        return strip->numberOfItems(0) > 0;
    }));
    ASSERT_TRUE(strip->simulateSelectItem(IndexPath::forItem(0)));

    auto page = top<FinishingDetailsViewController>();
    ASSERT_NE(page, nullptr);
    auto services = servicesTabWithPlans<FinishingServicesViewController>(*page);
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(page->nameLabel.lock()->text(), "Bright Painting Co");
    // Exactly one details request, so the page loaded fin-101 once.
    EXPECT_EQ(requestsTo("/Finishing/details/fin-101").size(), 1u);

    services->totalAmountTxt.lock()->simulateTyping("100000");
    auto plans = services->installmentCV.lock();
    plans->layoutIfNeeded();
    // With a total of 100000, plan 1 gives fees of 3,500. A down payment of 20000 brings them to
    // 2,800. Both equal 3.5% of the total less the down payment.
    ASSERT_TRUE(plans->simulateSelectItem(IndexPath::forItem(1)));
    EXPECT_EQ(services->adminFeesLbl.lock()->text(), "3,500");
    services->downPaymentTextField.lock()->simulateTyping("20000");
    EXPECT_EQ(services->adminFeesLbl.lock()->text(), "2,800");
    plans->layoutIfNeeded();
    auto chosen = std::dynamic_pointer_cast<SubCatCollectionCell>(plans->cellForItem(IndexPath::forItem(1)));
    EXPECT_EQ(chosen->installmentLbl.lock()->text(), "5,725 EGP");

    auto packages = services->packagesCV.lock();
    packages->layoutIfNeeded();
    auto second = std::dynamic_pointer_cast<PackagesCell>(packages->cellForItem(IndexPath::forItem(1)));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->pNameLbl.lock()->text(), "Premium finishing");
    // Tapping More opens the package details screen, whose title appears only once its own request
    // for package 102 returns.
    second->moreBtnOutlet.lock()->simulateTap();
    auto details = top<PackageDetialsVC>();
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(runUntil([&] { return details->packageTitleLbl.lock()->text() == "Premium finishing"; }));
    EXPECT_EQ(requestsTo("/Finishing/PackageDetails/102").size(), 1u);
}

// Every provider the finishing lists send has a page in the sandbox, and together they show every
// case the page knows.
TEST_F(FinishingDetailsEndToEndTests, TheSandboxHasAPageForEveryListedProvider) {
    // Collects the ids of up to 100 categories from a single page.
    std::vector<std::int64_t> categories;
    bool done = false;
    APICLient().executeQuery<FinishingCategoriesModel>({{"page", 1}, {"pageSize", 100}},
                                                       APIRouter::getFinishingCategories(),
                                                       [&](Result<FinishingCategoriesModel> result) {
                                                           // done is set before the assertion, because a
                                                           // failing ASSERT only returns from this lambda and
                                                           // the wait below must still end.
                                                           done = true;
                                                           ASSERT_TRUE(result.isSuccess());
                                                           for (const auto& category : result.value().data)
                                                               categories.push_back(category.id);
                                                       });
    ASSERT_TRUE(runUntil([&] { return done; }));
    std::vector<std::string> ids;
    std::size_t answered = 0;
    // One providers request per category, and answered counts the replies so the wait knows when
    // all have come in.
    for (auto category : categories)
        APICLient().executeQuery<FinishingProvidersListModel>(
            {{"categoryId", static_cast<long long>(category)}, {"page", 1}, {"pageSize", 100}},
            APIRouter::getFinishingServiceProvidersByCategoryId(), [&](Result<FinishingProvidersListModel> result) {
                ++answered;
                ASSERT_TRUE(result.isSuccess());
                // A reply without data adds no ids, and a provider with no id adds an empty
                // string.
                for (const auto& provider : result.value().data.value_or(std::vector<FinishingProvider>{}))
                    ids.push_back(provider.id.value_or(""));
            });
    ASSERT_TRUE(runUntil([&] { return answered == categories.size(); }));
    ASSERT_GT(ids.size(), 50u);
    // An id the sandbox does not know, expected to fail with 404.
    ids.push_back("no-such-provider");

    std::map<std::string, Result<FinishingDetailsModel>> replies;
    for (const auto& id : ids)
        APICLient().executeQuery<FinishingDetailsModel>(
            {}, APIRouter::getFinishingDetails(id),
            [&replies, id](Result<FinishingDetailsModel> result) { replies.emplace(id, std::move(result)); });
    ASSERT_TRUE(runUntil([&] { return replies.size() == ids.size(); }));

    std::set<std::string> failing;
    std::set<ContactType> contactTypes;
    std::set<FinishingProductType> productTypes;
    bool branchWithLink = false, branchWithoutLink = false, noBranches = false, costInThousands = false;
    bool imageWithSpace = false, noImages = false;
    // Failures are recorded as the id plus the status code. Each success must echo its id and adds
    // to the coverage sets and flags.
    for (const auto& [id, result] : replies) {
        if (result.isFailure()) {
            failing.insert(id + " " + std::to_string(result.error().statusCode));
            continue;
        }
        const FinishingDetails& data = result.value().data;
        EXPECT_EQ(data.id, id);
        productTypes.insert(data.productType);
        // Only pages without a product type take part in the cost check, which looks for a price
        // per meter of 1000 or more, a missing price counting as 0.
        if (data.productType == FinishingProductType::None) costInThousands |= data.pricePerMeter.value_or(0) >= 1000;
        // Every page with a product type must carry at least one package.
        if (data.productType != FinishingProductType::None) {
            EXPECT_FALSE(data.packageDtos.value_or(std::vector<FinishingPackages>{}).empty()) << id;
        }
        for (const auto& contact : data.contacts.value_or(std::vector<ServiceContacts>{})) contactTypes.insert(contact.type);
        for (const auto& branch : data.branches.value_or(std::vector<ServiceBranch>{}))
            (branch.url ? branchWithLink : branchWithoutLink) = true;
        // noBranches needs a present but empty list, whereas noImages needs the images member to
        // be absent altogether.
        noBranches |= data.branches && data.branches->empty();
        noImages |= !data.images;
        for (const auto& image : data.images.value_or(std::vector<std::string>{}))
            imageWithSpace |= image.find(' ') != std::string::npos;
    }
    // The page missing a required member fails like a reply that is not one (status 200).
    EXPECT_EQ(failing, (std::set<std::string>{"fin-104 200", "no-such-provider 404"}));
    // Across all pages, six distinct contact types and three product types must appear.
    EXPECT_EQ(contactTypes.size(), 6u);
    EXPECT_EQ(productTypes.size(), 3u);
    EXPECT_TRUE(branchWithLink && branchWithoutLink && noBranches && costInThousands && imageWithSpace && noImages);
}

}  // namespace
}  // namespace quil
