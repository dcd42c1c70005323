/*
 * Drives the wedding provider page the way a user does and then checks that the sandbox data
 * covers every case the page handles. The first test opens a category card, walks the services tab
 * (package, plan, down payment, own budget), opens a package's details, and follows branch and
 * contact links. The second test queries the provider list, then every provider's details, then
 * every package's details. It checks that these replies, taken together, include each shape of
 * data the page and records tests rely on. Sandbox replies arrive through callbacks that
 * `runUntil` drives, so each wait has to finish before the collected values are read.
 */
#include "WeddingDetailsFixture.h"

#include "quil/core/APICLient.h"
#include "quil/instalments/plans/PackagesCell.h"
#include "quil/instalments/plans/SubCatCollectionCell.h"
#include "quil/wedding/branches-tab/WeddingBranchesViewController.h"
#include "quil/wedding/contact-tab/WeddingContactUsViewController.h"
#include "quil/wedding/home/WeddingCategoryCollectionCell.h"
#include "quil/wedding/home/WeddingCategoryPresenter.h"
#include "quil/wedding/home/WeddingCategoryVC.h"
#include "quil/wedding/home/WeddingServiceTVCell.h"
#include "quil/wedding/package-details/WeddingPackageDetailsVC.h"
#include "quil/wedding/package-details/WeddingPackagesModel.h"
#include "quil/wedding/provider-list/WeddingProviderListModel.h"
#include "quil/wedding/provider-page/WeddingDetialsModel.h"
#include "quil/wedding/services-tab/WeddingServiceViewController.h"
#include "tests/support/StripHomeFixture.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "platform/widgets/DLRadioButton.h"
#include "platform/widgets/FormTextField.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace quil {
namespace {

// Runs the strip-home flow with the wedding category screen, presenter and cells on top of the
// provider-page fixture, so `openLoaded` and `tapCard` reach the real page.
class WeddingDetailsEndToEndTests
    : public StripHomeFixture<WeddingDetailsFixture, WeddingCategoryVC, WeddingCategoryPresenter, WeddingServiceTVCell,
                              WeddingCategoryCollectionCell> {};

TEST_F(WeddingDetailsEndToEndTests, ACardOpensThePageWhosePackagesAndOwnBudgetDriveTheChosenPlansFee) {
    openLoaded();
    ASSERT_TRUE(tapCard(0, 0));
    // The card's tap pushes the provider page, so it is the navigation stack's top controller.
    auto page = top<WeddingDetialsViewController>();
    ASSERT_NE(page, nullptr);
    // Returns the services tab only once its plans are there, so the plan selection below has
    // cells to pick.
    auto services = servicesTabWithPlans<WeddingServiceViewController>(*page);
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(page->nameLabel.lock()->text(), "Royal Halls");
    // The card passes both the category and the provider id, and the page sends them as one query.
    EXPECT_EQ(queriesTo("/Wedding/details"), std::vector<std::string>{"CategoryId=1&id=wed-101"});

    // A package: the Gold night, then the second plan.
    auto packages = services->packagesCV.lock();
    // Lays the packages out first so item 1 has a cell to select.
    packages->layoutIfNeeded();
    ASSERT_TRUE(packages->simulateSelectItem(IndexPath::forItem(1)));
    auto plans = services->installmentCV.lock();
    plans->layoutIfNeeded();
    ASSERT_TRUE(plans->simulateSelectItem(IndexPath::forItem(1)));
    // The fee is read again after each input changes, so the down payment typed next must lower it
    // from the package's figure.
    EXPECT_EQ(services->adminFeesLbl.lock()->text(), "6,250");
    services->downPaymentTextField.lock()->simulateTyping("25000");
    EXPECT_EQ(services->adminFeesLbl.lock()->text(), "5,000");

    // An own budget, its down payment and the fee.
    services->setYourOwnOutlet.lock()->simulateTap();
    services->amountTxt.lock()->simulateTyping("50000");
    services->numberOfInvitesTxt.lock()->simulateTyping("150");
    services->downPaymentTextField.lock()->simulateTyping("10000");
    EXPECT_EQ(services->adminFeesLbl.lock()->text(), "2,000");
    plans->layoutIfNeeded();
    // Cells are read again after layout because the own budget changes each plan's instalment.
    auto chosen = std::dynamic_pointer_cast<SubCatCollectionCell>(plans->cellForItem(IndexPath::forItem(1)));
    EXPECT_EQ(chosen->installmentLbl.lock()->text(), "3,934 EGP");

    // A package's "more" opens its details.
    services->choosePackageOutlet.lock()->simulateTap();
    packages->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<PackagesCell>(packages->cellForItem(IndexPath::forItem(0)));
    cell->moreBtnOutlet.lock()->simulateTap();
    auto details = top<WeddingPackageDetailsVC>();
    ASSERT_NE(details, nullptr);
    // The details arrive from a second request, so the test waits for the title rather than
    // reading it at once.
    ASSERT_TRUE(runUntil([&] { return details->packageTitleLbl.lock()->text() == "Silver night"; }));
    EXPECT_EQ(details->price.lock()->text(), "60000.0 EGP");
    // Popping the details screen brings the provider page back to the top, so the tab taps below
    // reach it.
    nav->popViewController(false);

    // The branches and contacts open their links.
    page->tabSegment.lock()->simulateSegmentChange(1);
    auto branches = tabs<WeddingBranchesViewController>(*page).at(0)->tableView.lock();
    branches->layoutIfNeeded();
    ASSERT_TRUE(branches->simulateSelectRow(IndexPath::forRow(0)));
    page->tabSegment.lock()->simulateSegmentChange(2);
    auto contacts = tabs<WeddingContactUsViewController>(*page).at(0)->tableView.lock();
    contacts->layoutIfNeeded();
    ASSERT_TRUE(contacts->simulateSelectRow(IndexPath::forRow(4)));
    EXPECT_EQ(openedLinks(), (std::vector<std::string>{"https://maps.example.com/?q=Dokki", "tel://0220000101"}));
}

// Every provider the wedding lists send has a page in the sandbox, and together they show every
// case the page knows.
TEST_F(WeddingDetailsEndToEndTests, TheSandboxHasAPageForEveryListedProviderAndDetailsForEveryPackage) {
    // Each listed provider's id and category, paired so each details query can send the category
    // that goes with its id.
    std::vector<std::pair<std::string, std::int64_t>> listed;
    bool done = false;
    APICLient().executeQuery<WeddingProviderListModel>(
        {{"page", 1}, {"pageSize", 100}}, APIRouter::getWeddingProvidersByCategoryId(),
        [&](Result<WeddingProviderListModel> result) {
            // Set before the assertion, so a failed reply still ends the wait below instead of
            // timing it out.
            done = true;
            ASSERT_TRUE(result.isSuccess());
            for (const auto& provider : result.value().data.value_or(std::vector<WeddingProvider>{}))
                listed.emplace_back(provider.id.value_or(""), provider.categoryId.value_or(0));
        });
    ASSERT_TRUE(runUntil([&] { return done; }));
    // A single page of 100 must hold more than 50 providers, so the checks below see a large
    // sample.
    ASSERT_GT(listed.size(), 50u);

    // Keyed by id, so a repeated id in the list would leave fewer entries than `listed`, and the
    // wait below would then fail.
    std::map<std::string, Result<WeddingDetialsModel>> replies;
    for (const auto& provider : listed) {
        const std::string id = provider.first;
        APICLient().executeQuery<WeddingDetialsModel>(
            {{"id", id}, {"CategoryId", static_cast<long long>(provider.second)}}, APIRouter::getWeddingDetails(),
            [&replies, id](Result<WeddingDetialsModel> result) { replies.emplace(id, std::move(result)); });
    }
    // All details queries go out before any wait, and this waits for every reply to arrive.
    ASSERT_TRUE(runUntil([&] { return replies.size() == listed.size(); }));

    std::set<std::string> withoutData, packageIds;
    std::set<ContactType> contactTypes;
    std::set<WeddingDetailsType> types;
    bool ownBudget = false, withPackages = false, branchWithLink = false, branchWithoutLink = false;
    bool sharedBranchName = false, imageWithSpace = false, longAbout = false, noType = false;
    for (const auto& [id, result] : replies) {
        ASSERT_TRUE(result.isSuccess()) << id;
        const auto& data = result.value().data;
        if (!data) {
            withoutData.insert(id);
            continue;
        }
        EXPECT_EQ(data->id, id);
        // Records the type when one is present and otherwise notes that some provider has none.
        data->type ? (void)types.insert(*data->type) : (void)(noType = true);
        const auto packages = data->packages.value_or(std::vector<WeddingPackages>{});
        (packages.empty() ? ownBudget : withPackages) = true;
        for (const auto& package : packages) packageIds.insert(package.id);
        std::set<std::string> names;
        for (const auto& branch : data->branches.value_or(std::vector<ServiceBranch>{})) {
            (branch.url ? branchWithLink : branchWithoutLink) = true;
            // Names are compared within one provider only, and a missing name counts as "", so two
            // unnamed branches also count as shared.
            sharedBranchName = sharedBranchName || !names.insert(branch.name.value_or("")).second;
        }
        for (const auto& contact : data->contacts.value_or(std::vector<ServiceContacts>{})) contactTypes.insert(contact.type);
        for (const auto& image : data->images.value_or(std::vector<std::string>{}))
            imageWithSpace = imageWithSpace || image.find(' ') != std::string::npos;
        // Counts bytes, not characters, so an Arabic text passes the 400 limit sooner.
        longAbout = longAbout || data->about.value_or("").size() > 400;
    }
    // Exactly one provider replies without data; the page test for an empty page uses it.
    EXPECT_EQ(withoutData, std::set<std::string>{"wed-106"});
    // The replies must show all three types and no other.
    EXPECT_EQ(types, (std::set<WeddingDetailsType>{WeddingDetailsType::Package, WeddingDetailsType::Product,
                                                   WeddingDetailsType::NONE}));
    // Each flag must be set by at least one provider, so that each case is covered somewhere in
    // the sandbox.
    EXPECT_TRUE(noType && ownBudget && withPackages && branchWithLink && branchWithoutLink && sharedBranchName &&
                imageWithSpace && longAbout);
    // Six distinct contact kinds, one for each row shape the contact tab shows.
    EXPECT_EQ(contactTypes.size(), 6u);

    // Each package id is queried once, because the ids were collected in a set.
    std::map<std::string, Result<WeddingPackagesModel>> details;
    for (const auto& id : packageIds)
        APICLient().executeQuery<WeddingPackagesModel>(
            {{"id", id}}, APIRouter::getWeddingPackageDetails(),
            [&details, id](Result<WeddingPackagesModel> result) { details.emplace(id, std::move(result)); });
    ASSERT_TRUE(runUntil([&] { return details.size() == packageIds.size(); }));
    std::set<bool> barred;
    for (const auto& [id, result] : details) {
        ASSERT_TRUE(result.isSuccess()) << id;
        ASSERT_TRUE(result.value().data) << id;
        EXPECT_EQ(result.value().data->id, id);
        // Notes whether a package's details text holds a '|' bar; an absent text counts as having
        // none.
        barred.insert(result.value().data->details.value_or("").find('|') != std::string::npos);
    }
    // The set must hold both values, so some packages have barred details and some do not.
    EXPECT_EQ(barred, (std::set<bool>{false, true})) << "items with and without bars";
    // An unknown id and an empty one must fail differently.
    for (const char* unknown : {"no-such-package", ""}) {
        std::optional<Result<WeddingPackagesModel>> answer;
        APICLient().executeQuery<WeddingPackagesModel>({{"id", unknown}}, APIRouter::getWeddingPackageDetails(),
                                                       [&](Result<WeddingPackagesModel> result) { answer = result; });
        ASSERT_TRUE(runUntil([&] { return answer.has_value(); }));
        // `*unknown` is the string's first character, so only the empty id expects 400.
        EXPECT_EQ(answer->error().statusCode, *unknown ? 404 : 400);
    }
}

}  // namespace
}  // namespace quil
