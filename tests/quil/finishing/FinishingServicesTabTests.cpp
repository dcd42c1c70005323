/*
 * Drives FinishingServicesViewController through ServicesTabFixture. The fixture shows the tab
 * with a chosen plans reply and offers helpers for the total and down-payment fields, the fee
 * label and the monthly texts. The cases cover the per-keystroke instalment calculator, typing
 * before the plans arrive, choosing a plan and a package independently, opening a package's
 * details, and the layout chosen by the provider type. A separate plain test covers
 * providerCostText. Each open builds a fresh tab with the same three packages, so results depend
 * only on the case.
 */
#include "FinishingPageFixture.h"

#include "tests/support/ServicesTabFixture.h"

#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"
#include "quil/instalments/package-details/PackageDetialsVC.h"
#include "quil/instalments/plans/InstallmentsViewModel.h"
#include "quil/instalments/plans/PackagesCell.h"
#include "quil/instalments/plans/PlanCellColors.h"
#include "quil/instalments/plans/SubCatCollectionCell.h"
#include "quil/ui/TextFieldDesignable.h"
#include "quil/ui/ViewDesignable.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"
#include "platform/widgets/FormTextField.h"
#include "platform/widgets/InputValidator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

// The third package has neither description nor price, which shows how a missing price is
// displayed.
std::vector<FinishingPackages> threePackages() {
    return {{"101", "Classic finishing", "Walls", 1500, "m²"},
            {"102", "Premium finishing", std::nullopt, 2750.5, "m²"},
            {"111", "Quick refresh", std::nullopt, std::nullopt, "m²"}};
}

class FinishingServicesTabTests
    : public ServicesTabFixture<FinishingPageFixture, FinishingServicesViewController> {
protected:
    // A tab as the page makes it, shown on its own.
    void open(Plans plans, std::optional<std::int64_t> type = 0, std::optional<double> cost = 0) {
        auto made = std::make_shared<FinishingServicesViewController>();
        made->finishId = "fin-101";
        made->packagesCVData = threePackages();
        made->providerType = type;
        // The defaults, type 0 and cost 0, give the packages layout unless a case asks otherwise.
        made->totalProviderCost = cost;
        show(made, plans);
    }

    // A package counts as highlighted when its cell's main view has the packageOrange background.
    bool packageHighlighted(int item) {
        return cell<PackagesCell>(tab->packagesCV, item)->mainView.lock()->backgroundColor() ==
               PlanCellColors::packageOrange;
    }
};

// Appends the unit to each amount; for example, "7,867" with "EGP" gives "7,867 EGP".
std::vector<std::string> withUnit(const std::vector<std::string>& amounts, const std::string& unit) {
    std::vector<std::string> texts;
    for (const auto& amount : amounts) texts.push_back(amount + " " + unit);
    return texts;
}

// Monthly amounts from the sandbox plans for a financed 80,000 and a financed 91,000. `zero` is
// what a zero financed amount shows.
const std::vector<std::string> ofEighty{"7,867", "5,725", "4,734", "2,934"};
const std::vector<std::string> ofNinetyOne{"8,949", "6,512", "5,385", "3,337"};
const std::vector<std::string> zero{"0", "0", "0", "0"};

TEST_F(FinishingServicesTabTests, EveryKeystrokeRecomputesInstalmentsAndTheSelectedPlansFee) {
    // The fee label shows "-" before the first edit, so a label left alone is seen.
    const std::vector<CalculatorCase> cases = {
        {"the first plan's fee on the financed amount", "en", Plans::sandbox, "100000", "20000", std::nullopt, "4,000",
         true, 80000, "20000", withUnit(ofEighty, "EGP")},
        {"the second plan's fee", "en", Plans::sandbox, "100000", "20000", 1, "2,800", true, 80000, "20000",
         withUnit(ofEighty, "EGP")},
        {"a price not above the threshold pays on the whole price", "en", Plans::sandbox, "50000", "10000",
         std::nullopt, "2,500", true, 40000, "10000", withUnit({"3,934", "2,863", "2,367", "1,467"}, "EGP")},
        {"Arabic-Indic digits read as the same amounts", "ar", Plans::sandbox, "١٠٠٠٠٠", "٢٠٠٠٠", 2, "4,800", true,
         80000, "٢٠٠٠٠", withUnit(ofEighty, "ج.م")},
        {"a down payment above 80 % is refused", "en", Plans::sandbox, "100000", "90000", std::nullopt, "4,550", true,
         80000, "9000", withUnit(ofNinetyOne, "EGP")},
        {"the cap holds for Arabic-Indic digits", "ar", Plans::sandbox, "١٠٠٠٠٠", "٩٠٠٠٠", std::nullopt, "4,550", true,
         80000, "٩٠٠٠", withUnit(ofNinetyOne, "ج.م")},
        {"grouping commas read as 0", "en", Plans::sandbox, "1,000", "", std::nullopt, "0", true, 0, "",
         withUnit(zero, "EGP")},
        {"a first \"0\" clears the total", "en", Plans::sandbox, "0", "", std::nullopt, "0", false, std::nullopt, "",
         withUnit(zero, "EGP")},
        {"letters read as 0", "ar", Plans::sandbox, "12a", "", std::nullopt, "0", true, 0, "", withUnit(zero, "ج.م")},
        {"an empty plan list", "en", Plans::emptyList, "1000", "100", std::nullopt, "-", true, 800, "100", {}},
        {"a failed look-up", "ar", Plans::failure, "1000", "100", std::nullopt, "-", true, 800, "100", {}},
    };
    // Worked fees: the first plan takes 4,000 on 80,000 financed (5 %), the second 2,800 (3.5 %)
    // and the third 4,800 (6 %). With a price of 50,000, the fee is taken on the whole price
    // (2,500). In the refused case, the typed "90000" ends as "9000", so 91,000 is financed and
    // the fee is 4,550.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useLanguage(c.language);
        open(c.plans);
        // A fatal failure while opening stops the loop, since later cases would act on a tab that
        // never opened.
        if (HasFatalFailure()) return;
        expectCalculates(c);
    }
    // Only the last plans request is checked; its query does not vary with the case.
    EXPECT_EQ(requestsTo(plansPath).back().query, "isCustomOperation=false&kelvornOperationId=&serviceType=8");
}

TEST_F(FinishingServicesTabTests, TypingBeforeThePlansArriveNeverFailsAndAZeroTotalKeepsThePlanTexts) {
    open(Plans::notYet);
    // Sets "-" so that a fee computed too early would show up.
    tab->adminFeesLbl.lock()->setText("-");
    total()->simulateTyping("80000");
    downPayment()->simulateTyping("5");
    EXPECT_EQ(fee(), "-");
    // Waits for the plans reply. runUntil returns false if it never arrives.
    ASSERT_TRUE(runUntil([&] { return tab->installmentPlans.has_value(); }));
    EXPECT_EQ(fee(), "-") << "the plans' arrival computes no fee";
    // Appends to the "5" already typed, giving 5,000. Out of an 80,000 total, 75,000 is financed,
    // and 5 % of that is 3,750.
    downPayment()->simulateTyping("000");  // 5000
    EXPECT_EQ(fee(), "3,750");
    EXPECT_EQ(monthly(), withUnit({"7,375", "5,367", "4,438", "2,750"}, "EGP"));

    // One edit that replaces the total by "0": both fields empty, the plans keep their texts.
    total()->setText("0");
    // setText alone sends no edit event, so the event is sent by hand to run the tab's edit
    // handling exactly once.
    total()->sendActions(UIControlEvents::editingChanged);
    EXPECT_EQ(total()->text(), "");
    EXPECT_EQ(downPayment()->text(), "");
    EXPECT_FALSE(downPayment()->isEnabled());
    // A total of exactly "0" clears both fields, disables the down payment and zeroes both stored
    // values. The monthly texts keep their last computed amounts.
    EXPECT_EQ(tab->totalCostVal, 0);
    EXPECT_EQ(tab->downpaymentValue, 0);
    EXPECT_EQ(fee(), "0");
    EXPECT_EQ(monthly(), withUnit({"7,375", "5,367", "4,438", "2,750"}, "EGP"));

    // "00" in one edit is not "0": the down payment opens with a cap of 0.
    total()->setText("00");
    total()->sendActions(UIControlEvents::editingChanged);
    // "00" is not treated as the "0" case: its text stays, and the down payment opens with a cap
    // of 0.
    EXPECT_TRUE(downPayment()->isEnabled());
    EXPECT_EQ(maximum(), 0);
    EXPECT_EQ(total()->text(), "00");
}

TEST_F(FinishingServicesTabTests, APlanAndAPackageAreChosenApartAndOnlyThePlanMovesTheFee) {
    open(Plans::sandbox);
    total()->simulateTyping("100000");
    // Typing a total before any choice leaves the first plan and the first package highlighted.
    EXPECT_TRUE(planHighlighted(0));
    EXPECT_TRUE(packageHighlighted(0));

    ASSERT_TRUE(tab->packagesCV.lock()->simulateSelectItem(IndexPath::forItem(2)));
    // 5,000 is 5 % of the 100,000 total with no down payment. Picking a package leaves it
    // unchanged.
    EXPECT_EQ(fee(), "5,000") << "a package changes no amount";
    EXPECT_TRUE(packageHighlighted(2));
    EXPECT_FALSE(packageHighlighted(0));
    // The strip scrolls to its end: three 170-point cells plus two 10-point gaps make 530, minus
    // the 375-point width gives 155.
    EXPECT_EQ(tab->packagesCV.lock()->contentOffset().x, 3 * 170 + 2 * 10 - 375);
    // Choosing a package leaves the plan selection at item 0.
    EXPECT_EQ(tab->selectedCell, IndexPath::forItem(0));

    ASSERT_TRUE(tab->installmentCV.lock()->simulateSelectItem(IndexPath::forItem(3)));
    // The message for plan 3 must be emitted exactly once. That plan's fee is still 5,000.
    EXPECT_EQ(count("SELECTED INDEXPATH: updateIndexScroll  3"), 1);
    EXPECT_EQ(fee(), "5,000");
    ASSERT_TRUE(tab->installmentCV.lock()->simulateSelectItem(IndexPath::forItem(1)));
    // The second plan's fee: 3.5 % of 100,000.
    EXPECT_EQ(fee(), "3,500");
    // Among the first three plans only item 1 is highlighted, while the package choice stays at
    // item 2.
    for (int item : {0, 1, 2}) EXPECT_EQ(planHighlighted(item), item == 1) << item;
    EXPECT_TRUE(packageHighlighted(2));
}

TEST_F(FinishingServicesTabTests, APackagesMoreButtonOpensThatPackagesDetails) {
    open(Plans::sandbox);
    auto third = cell<PackagesCell>(tab->packagesCV, 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->pNameLbl.lock()->text(), "Quick refresh");
    // A missing price reads "0.0" followed by the unit.
    EXPECT_EQ(third->pPriceLbl.lock()->text(), "0.0m²");
    third->moreBtnOutlet.lock()->simulateTap();
    auto details = top<PackageDetialsVC>();
    ASSERT_NE(details, nullptr);
    // The details screen requests the package by its id, "111" for the third package.
    ASSERT_TRUE(runUntil([&] { return !requestsTo("/Finishing/PackageDetails/111").empty(); }));

    // A tag past the list, or no list at all, opens nothing.
    nav->popViewController(false);
    auto button = std::make_shared<UIButton>();
    // packageMoreDetialsClicked picks the package by the button's tag. Tag 3 is one past the three
    // packages, and later tag 0 meets no list at all; neither call pushes a screen.
    button->setTag(3);
    tab->packageMoreDetialsClicked(*button);
    tab->packagesCVData.reset();
    button->setTag(0);
    tab->packageMoreDetialsClicked(*button);
    EXPECT_EQ(nav->topViewController(), tab);
}

TEST_F(FinishingServicesTabTests, TheProductTypeChoosesPackagesProductsOrTheProvidersCost) {
    struct Case {
        const char* what;
        const char* language;
        std::optional<std::int64_t> type;
        std::optional<double> cost;
        bool packagesShown;
        const char* heading;
        bool costShown;
        const char* costText;
    };
    // Type 0 shows packages and type 1 products, with a localized heading. Type 2 hides the
    // packages area and shows the provider's cost rounded to whole units with grouping; a missing
    // cost shows "0". Any other type, or none, leaves the layout as loaded with no heading.
    const std::vector<Case> cases = {
        {"packages", "en", 0, 5000, true, "Available packages", false, ""},
        {"products", "ar", 1, 5000, true, "المنتجات المتاحة", false, ""},
        {"the cost grouped, half to even", "en", 2, 2500.5, false, "", true, "2,500"},
        {"the cost in Arabic-Indic digits", "ar", 2, 1234567.6, false, "", true, "١,٢٣٤,٥٦٨"},
        {"no cost is 0", "en", 2, std::nullopt, false, "", true, "0"},
        {"an unknown type leaves the layout", "en", 3, 5000, true, "", false, ""},
        {"no type leaves the layout", "ar", std::nullopt, 5000, true, "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useLanguage(c.language);
        open(Plans::notYet, c.type, c.cost);
        const auto packageArea = tab->packageView.lock();
        EXPECT_EQ(!packageArea->isHidden(), c.packagesShown);
        // A hidden area also has zero height, and a shown one has non-zero height.
        EXPECT_EQ(packageArea->frame().size.height == 0, !c.packagesShown);
        EXPECT_EQ(tab->avilablePackageProductLabel.lock()->text().value_or(""), c.heading);
        EXPECT_EQ(!tab->totalProviderCostView.lock()->isHidden(), c.costShown);
        EXPECT_EQ(tab->totalProviderCostLabel.lock()->text().value_or(""), c.costText);
        nav->popViewController(false);
        // Lets the popped tab's outstanding requests and image loads finish before the next case
        // opens its own tab.
        drainRequestsAndImages();
    }
}

TEST(FinishingProviderCost, WholeGroupedDigitsAndNothingForAValueThatIsNotFinite) {
    const struct {
        double cost;
        const char* english;
        const char* arabic;
    } cases[] = {
        {0, "0", "٠"},
        {2500.4, "2,500", "٢,٥٠٠"},
        {999.5, "1,000", "١,٠٠٠"},
        {1e20, "100,000,000,000,000,000,000", "١٠٠,٠٠٠,٠٠٠,٠٠٠,٠٠٠,٠٠٠,٠٠٠"},
        {std::numeric_limits<double>::infinity(), "", ""},
        {std::nan(""), "", ""},
    };
    // providerCostText is static, so it is tested without a tab. Halves go to the even neighbour
    // (2500.5 gives 2,500, 999.5 gives 1,000), 1e20 keeps every digit, "ar" uses Arabic-Indic
    // digits with the same grouping, and a value that is not finite gives an empty text.
    for (const auto& c : cases) {
        EXPECT_EQ(FinishingServicesViewController::providerCostText(c.cost, "en"), c.english) << c.cost;
        EXPECT_EQ(FinishingServicesViewController::providerCostText(c.cost, "ar"), c.arabic) << c.cost;
    }
}

}  // namespace
}  // namespace quil
