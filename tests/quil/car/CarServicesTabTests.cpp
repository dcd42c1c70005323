/*
 * Drives the car page's services tab through ServicesTabFixture. A tab is built with a car id and
 * service names, then shown with one of the fixture's scripted plan replies. The test then types
 * into its total and down-payment fields with simulated keystrokes. The tests check the monthly
 * amounts and the selected plan's fee after each edit. They cover Arabic-Indic digits, the 80 %
 * down-payment cap, inputs that read as 0, and the way each field clears the other. They also
 * check plan selection and scrolling, and that the service tags change nothing.
 */
#include "CarDetailsFixture.h"

#include "tests/support/ServicesTabFixture.h"

#include "quil/car/services-tab/CarServiceTagCell.h"
#include "quil/car/services-tab/CarServicesViewController.h"
#include "quil/instalments/plans/InstallmentsViewModel.h"
#include "quil/instalments/plans/PlanCellColors.h"
#include "quil/instalments/plans/SubCatCollectionCell.h"
#include "quil/ui/TextFieldDesignable.h"
#include "quil/ui/ViewDesignable.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"
#include "platform/uikit/UILabel.h"
#include "platform/widgets/FormTextField.h"
#include "platform/widgets/InputValidator.h"
#include "platform/widgets/SkeletonView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

// Runs the shared services-tab fixture with the car page and its tab type. open is its only
// addition.
class CarServicesTabTests : public ServicesTabFixture<CarDetailsFixture, CarServicesViewController> {
protected:
    // A tab as the page makes it, shown on its own.
    void open(Plans plans, std::vector<std::string> services = {"Tyres", "Oil change"}) {
        // The car id and services are set before show, which displays the tab with the chosen plan
        // reply.
        auto made = std::make_shared<CarServicesViewController>();
        made->carId = "car-001";
        made->services = std::move(services);
        show(made, plans);
    }
};

// These are the monthly amounts of the three sandbox plans for a total of 100000 with 20000 down,
// which is what most rows type.
const std::vector<std::string> sandboxMonthly{"7,867 EGP", "4,734 EGP", "3,823 EGP"};
// Typing 90000 loses its last keystroke to the cap, leaving 9000 down and 91000 financed. Each
// amount is therefore 91000 / 80000 = 1.1375 times the sandbox one, for example 7,867 becomes
// 8,949.
const std::vector<std::string> cappedMonthly{"8,949 EGP", "5,385 EGP", "4,348 EGP"};
// These are the monthly amounts when the total reads as 0.
const std::vector<std::string> zeroMonthly{"0 EGP", "0 EGP", "0 EGP"};

// The negative down-payment row keeps its text but finances the full 100000. The fee moves from
// 4,000 to 5,000 and each amount rises by a quarter, for example 7,867 becomes 9,834. Its maximum
// of 80000 is 80 % of the total. It is 800 for a total of 1000, and has no value where the first 0
// clears the total.
TEST_F(CarServicesTabTests, EveryKeystrokeRecomputesInstalmentsAndTheSelectedPlansFee) {
    // The fee label shows "-" before the first edit, so a label left alone is seen.
    const std::vector<CalculatorCase> cases = {
        {"the first plan's fee", "en", Plans::sandbox, "100000", "20000", std::nullopt, "4,000", true, 80000, "20000",
         sandboxMonthly},
        {"the third plan's fee, price not above its threshold", "en", Plans::sandbox, "100000", "20000", 2, "12,000",
         true, 80000, "20000", sandboxMonthly},
        {"Arabic-Indic digits read as the same amounts", "ar", Plans::sandbox, "١٠٠٠٠٠", "٢٠٠٠٠", 1, "2,400", true,
         80000, "٢٠٠٠٠", {"7,867 ج.م", "4,734 ج.م", "3,823 ج.م"}},
        {"a down payment above 80 % is refused", "en", Plans::sandbox, "100000", "90000", std::nullopt, "4,550", true,
         80000, "9000", cappedMonthly},
        {"the cap holds for Arabic-Indic digits", "ar", Plans::sandbox, "١٠٠٠٠٠", "٩٠٠٠٠", std::nullopt, "4,550", true,
         80000, "٩٠٠٠", {"8,949 ج.م", "5,385 ج.م", "4,348 ج.م"}},
        {"grouping commas read as 0", "en", Plans::sandbox, "1,000", "", std::nullopt, "0", true, 0, "", zeroMonthly},
        {"inf reads as 0", "en", Plans::sandbox, "inf", "", std::nullopt, "0", true, 0, "", zeroMonthly},
        {"an exponent reads as 0", "en", Plans::sandbox, "1e999", "", std::nullopt, "0", true, 0, "", zeroMonthly},
        {"letters read as 0", "en", Plans::sandbox, "12a", "", std::nullopt, "0", true, 0, "", zeroMonthly},
        {"an Arabic-Indic zero is not \"0\"", "en", Plans::sandbox, "٠", "", std::nullopt, "0", true, 0, "",
         zeroMonthly},
        {"a minus sign reads as 0", "en", Plans::sandbox, "-100000", "", std::nullopt, "0", true, 0, "", zeroMonthly},
        {"a negative down payment reads as 0", "en", Plans::sandbox, "100000", "-5000", std::nullopt, "5,000", true,
         80000, "-5000", {"9,834 EGP", "5,917 EGP", "4,778 EGP"}},
        {"a minus sign reads as 0 in Arabic-Indic digits too", "ar", Plans::sandbox, "-١٠٠٠٠٠", "", std::nullopt, "0",
         true, 0, "", {"0 ج.م", "0 ج.م", "0 ج.م"}},
        {"a first \"0\" clears the total", "en", Plans::sandbox, "0", "", std::nullopt, "0", false, std::nullopt, "",
         zeroMonthly},
        {"an empty plan list", "en", Plans::emptyList, "1000", "100", std::nullopt, "-", true, 800, "100", {}},
        {"a failed look-up", "en", Plans::failure, "1000", "100", std::nullopt, "-", true, 800, "100", {}},
        {"a reply without a plan list", "en", Plans::withoutList, "1000", "100", std::nullopt, "-", true, 800, "100",
         {}},
    };
    // Each case switches language and opens a new tab. A fatal failure while opening ends the loop
    // instead of checking a tab that never showed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useLanguage(c.language);
        open(c.plans);
        if (HasFatalFailure()) return;
        expectCalculates(c);
    }
}

TEST_F(CarServicesTabTests, TypingBeforeThePlansArriveNeverFailsAndTheFeeWaitsForTheNextEdit) {
    open(Plans::notYet);
    // The label is set by hand so the assertions can tell a fee that was never computed from one
    // that was.
    tab->adminFeesLbl.lock()->setText("-");
    total()->simulateTyping("100000");
    downPayment()->simulateTyping("20000");
    EXPECT_EQ(fee(), "-");
    EXPECT_TRUE(monthly().empty());
    ASSERT_TRUE(runUntil([&] { return tab->installmentPlans.has_value(); }));
    EXPECT_EQ(monthly(), sandboxMonthly);
    EXPECT_EQ(fee(), "-") << "the plans' arrival computes no fee";
    // This deletion leaves 2000 down. It is the first edit after the plans arrive, and only this
    // edit fills in the fee.
    downPayment()->simulateDeleteBackward();  // 2000
    EXPECT_EQ(fee(), "4,900");
    // With fewer plans than the selected row the fee stays as it is.
    tab->selectedCell = IndexPath::forItem(5);
    downPayment()->simulateTyping("5");
    EXPECT_EQ(fee(), "4,900");
    EXPECT_EQ(tab->downpaymentValue, 20005);
}

TEST_F(CarServicesTabTests, EveryTotalClearsTheDownPaymentAndAZeroTotalClearsBothWithoutReload) {
    open(Plans::sandbox);
    // The down-payment field stays disabled until a total is typed.
    EXPECT_FALSE(downPayment()->isEnabled());
    total()->simulateTyping("1000");
    downPayment()->simulateTyping("500");
    EXPECT_EQ(tab->downpaymentValue, 500);
    // The new total of 10000 empties the down payment and sets its maximum to 8000, which is 80 %
    // of the total.
    total()->simulateTyping("0");  // 10000
    EXPECT_EQ(downPayment()->text(), "");
    EXPECT_EQ(tab->downpaymentValue, 0);
    EXPECT_EQ(maximum(), 8000);
    total()->simulateDeleteBackward();
    total()->simulateDeleteBackward();
    total()->simulateDeleteBackward();
    total()->simulateDeleteBackward();
    total()->simulateDeleteBackward();  // emptied
    // Once the total is empty the down-payment field is enabled again with a maximum of 0.
    EXPECT_TRUE(downPayment()->isEnabled());
    EXPECT_EQ(maximum(), 0);

    total()->simulateTyping("1000");
    const auto ofThousand = monthly();
    EXPECT_EQ(ofThousand, (std::vector<std::string>{"99 EGP", "60 EGP", "48 EGP"}));
    // One edit that replaces "1000" by "0".
    total()->setText("0");
    total()->sendActions(UIControlEvents::editingChanged);
    EXPECT_EQ(total()->text(), "");
    EXPECT_EQ(downPayment()->text(), "");
    EXPECT_FALSE(downPayment()->isEnabled());
    EXPECT_EQ(tab->totalCostVal, 0);
    EXPECT_EQ(maximum(), 800) << "the bounds stay as they were";
    EXPECT_EQ(monthly(), ofThousand) << "the plans are not reloaded";
    EXPECT_EQ(fee(), "0");
}

TEST_F(CarServicesTabTests, ATappedPlanStaysSelectedScrolledToTheRightEdgeThroughLaterEdits) {
    // Five plans charge fees of 1 % to 5 % with no interest. A total of 1000 gives a fee of 10 on
    // the first plan and 40 on the fourth. 500 down halves the fourth plan's fee to 20, and a
    // total of 10000 raises it to 400. The fifth plan has 0 months.
    const std::string fivePlans = R"({"status": true, "data": [)"
        R"({"id": 1, "adminFeesEquation": 2, "numberOfMonths": 6, "adminFeesMonths": 6, "adminFeesMaxAmount": 0, "interestPerMonth": 0, "adminfeesPercentage": 0.01},)"
        R"({"id": 2, "adminFeesEquation": 2, "numberOfMonths": 12, "adminFeesMonths": 12, "adminFeesMaxAmount": 0, "interestPerMonth": 0, "adminfeesPercentage": 0.02},)"
        R"({"id": 3, "adminFeesEquation": 2, "numberOfMonths": 18, "adminFeesMonths": 12, "adminFeesMaxAmount": 0, "interestPerMonth": 0, "adminfeesPercentage": 0.03},)"
        R"({"id": 4, "adminFeesEquation": 2, "numberOfMonths": 24, "adminFeesMonths": 12, "adminFeesMaxAmount": 0, "interestPerMonth": 0, "adminfeesPercentage": 0.04},)"
        R"({"id": 5, "adminFeesEquation": 2, "numberOfMonths": 0, "adminFeesMonths": 12, "adminFeesMaxAmount": 0, "interestPerMonth": 0, "adminfeesPercentage": 0.05}]})";
    server.scriptNextReply(plansPath, ScriptedReply::reply(200, fivePlans));
    open(Plans::notYet);
    ASSERT_TRUE(runUntil([&] { return tab->installmentPlans.has_value(); }));
    total()->simulateTyping("1000");
    EXPECT_EQ(fee(), "10");
    EXPECT_TRUE(planHighlighted(0));

    auto plans = tab->installmentCV.lock();
    // Item 3 spans 360 to 470 in a 375-wide view. Selecting it scrolls until its right edge meets
    // the view's, an offset of 95, and logs the index once.
    ASSERT_TRUE(plans->simulateSelectItem(IndexPath::forItem(3)));  // partly visible: 360 to 470
    EXPECT_EQ(count("SELECTED INDEXPATH: updateIndexScroll  3"), 1);
    EXPECT_EQ(plans->contentOffset().x, 470 - 375);
    EXPECT_EQ(fee(), "40");
    for (int item : {1, 2, 3}) EXPECT_EQ(planHighlighted(item), item == 3) << item;

    downPayment()->simulateTyping("500");
    EXPECT_EQ(fee(), "20");
    // Typing 0 makes the total 10000 and clears the down payment. The fee is then 4 % of 10000,
    // and the tapped plan stays selected.
    total()->simulateTyping("0");
    EXPECT_EQ(fee(), "400");
    EXPECT_TRUE(planHighlighted(3));
    // A plan of 0 months has no monthly amount to show, never "inf".
    plans->scrollToItem(IndexPath::forItem(4), UICollectionViewScrollPosition::right);
    EXPECT_EQ(plan(4)->installmentLbl.lock()->text(), " EGP");
}

TEST_F(CarServicesTabTests, TheServicesShowAsTagsThatDoNothing) {
    open(Plans::sandbox, {"Tyres", "Oil change", "Batteries"});
    auto tags = tab->servicesCollectionView.lock();
    // The layout pass creates the tag cells, so cellForItem returns one for every item.
    tags->layoutIfNeeded();
    std::vector<std::string> shown;
    for (int item = 0; item < tags->numberOfItems(0); ++item) {
        auto tag = std::dynamic_pointer_cast<CarServiceTagCell>(tags->cellForItem(IndexPath::forItem(item)));
        ASSERT_NE(tag, nullptr);
        EXPECT_FALSE(isCoveredBySkeleton(*tag));
        shown.push_back(tag->nameLbl.lock()->text().value_or(""));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Tyres", "Oil change", "Batteries"}));
    // While the plans are still loading, only their placeholder shimmers. The tags and the total
    // field stay uncovered.
    EXPECT_TRUE(isSkeletonAnimated(*tab->plansPlaceholderView.lock()));
    EXPECT_FALSE(isCoveredBySkeleton(*total()));

    total()->simulateTyping("1000");
    const std::string feeBefore = fee();
    // Tapping a tag, pressing check-out and tapping every button in the tab's view must leave the
    // fee and the selected row 0 unchanged.
    tags->simulateSelectItem(IndexPath::forItem(1));
    tab->checkOutPressed(true);
    for (const auto& view : tab->view()->subviews())
        if (auto button = std::dynamic_pointer_cast<UIButton>(view)) button->simulateTap();
    EXPECT_EQ(fee(), feeBefore);
    EXPECT_EQ(tab->selectedCell, IndexPath::forItem(0));
    UICollectionViewFlowLayout layout;
    for (const auto& collection : {tab->installmentCV.lock(), tags})
        EXPECT_EQ(tab->insetForSectionAt(*collection, layout, 0), (UIEdgeInsets{0, 0, 0, 0}));
    EXPECT_EQ(tab->numberOfItemsInSection(*tags, 0), 3);

    tab->services.reset();
    // Without services the tag count is 0.
    EXPECT_EQ(tab->numberOfItemsInSection(*tags, 0), 0);
    // Only the request made on opening goes out, with these fixed query values.
    EXPECT_EQ(requestsTo(plansPath).size(), 1u);
    EXPECT_EQ(requestsTo(plansPath)[0].query, "isCustomOperation=false&kelvornOperationId=&serviceType=7");
}

}  // namespace
}  // namespace quil
