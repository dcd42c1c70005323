/*
 * Tests the installments tab of a provider page, set up the way the page sets it. A list of
 * packages, branches, a provider id and a type are assigned before the tab is pushed, and pushing
 * asks /Installments for its plans. The tests choose a package or an own budget, pick a plan,
 * package or branch, and type amounts. They then read the fee label, the down payment field and
 * its validator's maximum, the monthly texts and any error toast. The fixture's open waits for the
 * plans, then sets the fee label to "-" so a never-recomputed label shows.
 */
#include "WeddingDetailsFixture.h"

#include "quil/instalments/plans/InstallmentsViewModel.h"
#include "quil/instalments/plans/PackagesCell.h"
#include "quil/instalments/plans/PlanCellColors.h"
#include "quil/instalments/plans/SubCatCollectionCell.h"
#include "quil/ui/ButtonDesignable.h"
#include "quil/ui/ViewDesignable.h"
#include "quil/wedding/package-details/WeddingPackageDetailsVC.h"
#include "quil/wedding/package-details/WeddingPackageDetialsPresenter.h"
#include "quil/wedding/services-tab/WeddingServiceViewController.h"

#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/widgets/DropDown.h"
#include "platform/widgets/FormTextField.h"
#include "platform/widgets/DLRadioButton.h"
#include "platform/widgets/InputValidator.h"
#include "platform/widgets/Loaf.h"
#include "platform/widgets/LoafView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

using sandbox::ScriptedReply;

// The plan request path; its recorded query is checked in the last test.
constexpr const char* plansPath = "/Installments";

// The provider's package list the page hands the tab.
enum class Packages { three, empty, absent };
// What the plan request gets: the sandbox's two wedding plans, or a failure.
enum class Plans { sandbox, failure };

// Prices 60000, 125000.5 and 240000; only the first has a description, and the middle price is
// fractional.
std::vector<WeddingPackages> threePackages() {
    return {WeddingPackages{"hall-silver", "Silver night", "Up to 200 guests", 60000},
            WeddingPackages{"hall-gold", "Gold night", std::nullopt, 125000.5},
            WeddingPackages{"hall-platinum", "Platinum night", std::nullopt, 240000}};
}

// Either member may be left absent to test which branches the drop-down lists.
ServiceBranch branch(std::optional<std::string> id, std::optional<std::string> name) {
    ServiceBranch made;
    made.id = std::move(id);
    made.name = std::move(name);
    return made;
}

class WeddingServicesTabTests : public WeddingDetailsFixture {
protected:
    // A tab as the page makes it, shown on its own, with its plans arrived.
    void open(Packages packages, Plans plans = Plans::sandbox,
              std::optional<WeddingDetailsType> type = WeddingDetailsType::Package,
              std::vector<ServiceBranch> branches = {}) {
        // Scripted before the push so the tab's first plan request gets the failure.
        if (plans == Plans::failure) server.scriptNextReply(plansPath, ScriptedReply::reply(500, R"({"status": false})"));
        tab = std::make_shared<WeddingServiceViewController>();
        tab->branches = std::move(branches);
        if (packages == Packages::three) tab->packagesCVData = threePackages();
        if (packages == Packages::empty) tab->packagesCVData = std::vector<WeddingPackages>{};
        tab->providerId = "wed-101";
        tab->type = type;
        nav->pushViewController(tab, false);
        // With failing plans there is nothing to wait for, so pending requests are only drained.
        if (plans == Plans::sandbox) {
            ASSERT_TRUE(runUntil([&] { return tab->installmentPlans.has_value(); }));
        } else {
            drainRequestsAndImages();
        }
        tab->adminFeesLbl.lock()->setText("-");
    }

    std::shared_ptr<FormTextField> downPayment() { return tab->downPaymentTextField.lock(); }
    std::string fee() { return tab->adminFeesLbl.lock()->text().value_or(""); }
    // Empty when the field has no validator attached.
    std::optional<double> maximum() {
        auto validator = inputValidator(*downPayment());
        return validator ? validator->validation().maximumValue : std::nullopt;
    }

    // The monthly texts of the plan cells, in item order.
    std::vector<std::string> monthly() {
        std::vector<std::string> texts;
        auto plans = tab->installmentCV.lock();
        // Laying out first makes the visible cells exist to be read.
        plans->layoutIfNeeded();
        for (int item = 0; item < plans->numberOfItems(0); ++item) {
            auto cell = std::dynamic_pointer_cast<SubCatCollectionCell>(plans->cellForItem(IndexPath::forItem(item)));
            // Items that give no plan cell are skipped.
            if (cell) texts.push_back(cell->installmentLbl.lock()->text().value_or(""));
        }
        return texts;
    }

    std::shared_ptr<PackagesCell> packageCell(int item) {
        auto packages = tab->packagesCV.lock();
        packages->layoutIfNeeded();
        return std::dynamic_pointer_cast<PackagesCell>(packages->cellForItem(IndexPath::forItem(item)));
    }

    // The text of the toast on screen, an error at the bottom of the window; "" when none.
    std::string toast() const {
        // Also checks that at most one toast is up and that it is an error shown at the bottom
        // over the whole window.
        const auto shown = Loaf::shownToasts();
        if (shown.empty()) return "";
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.back()->state(), Loaf::State::error);
        EXPECT_EQ(shown.back()->location(), Loaf::Location::bottom);
        EXPECT_EQ(shown.back()->superview(), window) << "over the whole screen";
        return shown.back()->text().value_or("");
    }

    std::shared_ptr<WeddingServiceViewController> tab;
};

// One scenario: the tab's setup, the taps and typed texts, then the expected fee, down payment
// state, maximum, shown text, monthly texts and toast.
struct TabCase {
    const char* what;
    const char* language;
    Packages packages;
    Plans plans;
    bool ownBudget;
    std::optional<int> tappedPlan;
    std::optional<int> tappedPackage;
    const char* amount;
    const char* invitees;
    const char* down;
    // Expected.
    const char* fee;
    bool downEnabled;
    std::optional<double> maximum;
    const char* downShown;
    std::vector<std::string> monthly;
    const char* toast;
};

// The expected fees of the first plan are two percent of the total less the down payment: (60000 -
// 12000) × 0.02 = 960, (10000 - 2000) × 0.02 = 160 and, when 9000 is cut to 900, (10000 - 900) ×
// 0.02 = 182. The maximum is 80 % of the total, 60000 × 0.8 = 48000 or 10000 × 0.8 = 8000. The
// monthly texts grow in proportion with the amount financed, 8000 giving 1,414 and 10000 giving
// 1,767 in the first plan.
TEST_F(WeddingServicesTabTests, EveryChoiceAndKeystrokeRecomputesTheInstalmentsAndTheChosenPlansFee) {
    // The fee label shows "-" before the first edit, so a label left alone is seen.
    const std::vector<TabCase> cases = {
        {"the first package's price is the total", "en", Packages::three, Plans::sandbox, false, std::nullopt,
         std::nullopt, "", "", "12000", "960", true, 48000, "12000", {"8,480 EGP", "4,720 EGP"}, ""},
        {"a chosen package recomputes the fee at once", "en", Packages::three, Plans::sandbox, false, 1, 2, "", "", "",
         "12,000", true, 192000, "", {"42,400 EGP", "23,600 EGP"}, ""},
        {"an own budget is the typed amount", "en", Packages::three, Plans::sandbox, true, std::nullopt, std::nullopt,
         "10000", "100", "2000", "160", true, 8000, "2000", {"1,414 EGP", "787 EGP"}, ""},
        {"Arabic-Indic digits read as the same amounts", "ar", Packages::three, Plans::sandbox, true, 1, std::nullopt,
         "١٠٠٠٠", "١٠٠", "٢٠٠٠", "500", true, 8000, "٢٠٠٠", {"1,414 ج.م", "787 ج.م"}, ""},
        {"a down payment above 80 % is refused", "en", Packages::three, Plans::sandbox, true, std::nullopt,
         std::nullopt, "10000", "", "9000", "182", true, 8000, "900", {"1,608 EGP", "895 EGP"}, ""},
        {"the cap holds for Arabic-Indic digits", "ar", Packages::three, Plans::sandbox, true, std::nullopt,
         std::nullopt, "١٠٠٠٠", "", "٩٠٠٠", "182", true, 8000, "٩٠٠", {"1,608 ج.م", "895 ج.م"}, ""},
        {"a budget of \"0\" is refused with its toast", "en", Packages::three, Plans::sandbox, true, std::nullopt,
         std::nullopt, "0", "", "", "0", false, 0, "", {"0 EGP", "0 EGP"}, "Please enter a valid budget"},
        {"the toast speaks the interface language", "ar", Packages::empty, Plans::sandbox, false, std::nullopt,
         std::nullopt, "0", "", "", "0", false, 0, "", {"0 ج.م", "0 ج.م"}, "الميزانية غير صحيحة"},
        {"an Arabic-Indic zero is not \"0\"", "en", Packages::three, Plans::sandbox, true, std::nullopt, std::nullopt,
         "٠", "", "", "0", true, 0, "", {"0 EGP", "0 EGP"}, ""},
        {"invitees \"0\" are refused with their toast and the total stays", "en", Packages::three, Plans::sandbox,
         true, std::nullopt, std::nullopt, "10000", "0", "", "200", true, 8000, "", {"1,767 EGP", "984 EGP"},
         "Please enter a valid number of guests"},
        {"grouping commas read as 0", "en", Packages::three, Plans::sandbox, true, std::nullopt, std::nullopt,
         "10,000", "", "", "0", true, 0, "", {"0 EGP", "0 EGP"}, ""},
        {"an empty package list starts with the own budget", "en", Packages::empty, Plans::sandbox, false,
         std::nullopt, std::nullopt, "5000", "", "", "100", true, 4000, "", {"884 EGP", "492 EGP"}, ""},
        {"package mode without a package list reads a total of 0", "en", Packages::absent, Plans::sandbox, false, 1,
         std::nullopt, "", "", "", "0", true, 0, "", {"0 EGP", "0 EGP"}, ""},
        {"a failed plan look-up leaves the fee as it is", "en", Packages::three, Plans::failure, true, std::nullopt,
         std::nullopt, "10000", "", "", "-", true, 8000, "", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useLanguage(c.language);
        // Clears toasts left from the previous case so toast sees only this one.
        Loaf::dismissAll();
        open(c.packages, c.plans);
        // An ASSERT inside open only leaves open, so the loop stops here when it failed.
        if (HasFatalFailure()) return;
        if (c.ownBudget) tab->setYourOwnOutlet.lock()->simulateTap();
        if (c.tappedPlan) tab->installmentCV.lock()->simulateSelectItem(IndexPath::forItem(*c.tappedPlan));
        if (c.tappedPackage) {
            // Laying the package cell out first gives the collection an item to select.
            packageCell(*c.tappedPackage);
            ASSERT_TRUE(tab->packagesCV.lock()->simulateSelectItem(IndexPath::forItem(*c.tappedPackage)));
        }
        tab->amountTxt.lock()->simulateTyping(c.amount);
        tab->numberOfInvitesTxt.lock()->simulateTyping(c.invitees);
        // With a maximum of 8000, the keystroke that would turn 900 into 9000 is refused, so the
        // field keeps "900".
        downPayment()->simulateTyping(c.down);
        // A budget of "0" gives a refusal toast and disables the down payment. An Arabic-Indic
        // zero and a grouped "10,000" are both read as 0 with no toast, and the field stays
        // enabled.
        EXPECT_EQ(fee(), c.fee);
        EXPECT_EQ(downPayment()->isEnabled(), c.downEnabled);
        EXPECT_EQ(maximum(), c.maximum);
        EXPECT_EQ(downPayment()->text(), c.downShown);
        EXPECT_EQ(monthly(), c.monthly);
        EXPECT_EQ(toast(), c.toast);
        nav->popViewController(false);
        // Lets the popped tab's pending requests finish before the next case pushes a new one.
        drainRequestsAndImages();
    }
}

// Package mode starts on the first package, 60000. The own budget mode hides the package view and
// disables the down payment until an amount is typed.
TEST_F(WeddingServicesTabTests, TheModesShowOneViewAndSwitchingBackReturnsToTheChosenPackage) {
    open(Packages::three);
    EXPECT_TRUE(tab->isPackageSelected);
    EXPECT_FALSE(tab->packageView.lock()->isHidden());
    EXPECT_TRUE(tab->SetYourOwnView.lock()->isHidden());
    EXPECT_EQ(tab->packagesViewHeightConst->constant(), 150);
    EXPECT_EQ(tab->setYourOwnViewHeightConst->constant(), 0);
    EXPECT_EQ(tab->SetYourOwnView.lock()->frame().height(), 0);
    EXPECT_TRUE(tab->choosePackageOutlet.lock()->isSelected());
    EXPECT_EQ(tab->totalCostVal, 60000);

    ASSERT_TRUE(tab->packagesCV.lock()->simulateSelectItem(IndexPath::forItem(1)));
    EXPECT_EQ(tab->packageSelectedCell, IndexPath::forItem(1));
    EXPECT_EQ(tab->totalCostVal, 125000.5);
    EXPECT_EQ(packageCell(1)->mainView.lock()->backgroundColor(), PlanCellColors::packageOrange);
    EXPECT_EQ(packageCell(0)->mainView.lock()->backgroundColor(), PlanCellColors::white);

    tab->setYourOwnOutlet.lock()->simulateTap();
    EXPECT_FALSE(tab->isPackageSelected);
    EXPECT_TRUE(tab->packageView.lock()->isHidden());
    EXPECT_EQ(tab->setYourOwnViewHeightConst->constant(), 143);
    EXPECT_EQ(tab->packagesViewHeightConst->constant(), 0);
    EXPECT_FALSE(downPayment()->isEnabled());
    tab->amountTxt.lock()->simulateTyping("10000");
    downPayment()->simulateTyping("2000");
    EXPECT_EQ(tab->totalCostVal, 10000);
    tab->numberOfInvitesTxt.lock()->simulateTyping("0");
    EXPECT_EQ(tab->numberOfInvitesTxt.lock()->text(), "") << "refused invitees are emptied";
    EXPECT_EQ(tab->totalCostVal, 10000);
    EXPECT_EQ(tab->downpaymentValue, 2000) << "a refused number of invitees keeps the down payment";

    // Going back to packages restores the package chosen earlier, 125000.5, resets the down
    // payment to 0 and enables its field. The first plan's fee is 125000.5 × 0.02 ≈ 2500, shown as
    // "2,500".
    tab->choosePackageOutlet.lock()->simulateTap();
    EXPECT_TRUE(tab->isPackageSelected);
    EXPECT_EQ(tab->totalCostVal, 125000.5) << "the package chosen before";
    EXPECT_EQ(tab->downpaymentValue, 0);
    EXPECT_EQ(downPayment()->text(), "");
    EXPECT_TRUE(downPayment()->isEnabled());
    EXPECT_EQ(fee(), "2,500");
    EXPECT_EQ(tab->amountTxt.lock()->text(), "10000") << "the own budget keeps what was typed";
}

TEST_F(WeddingServicesTabTests, AnEmptyPackageListHidesThePackageChoice) {
    // With an empty list, the own budget is preselected and the package choice collapses to
    // zero-height constraints.
    open(Packages::empty);
    EXPECT_FALSE(tab->isPackageSelected);
    EXPECT_TRUE(tab->setYourOwnOutlet.lock()->isSelected());
    EXPECT_TRUE(tab->choosePackageOutlet.lock()->isHidden());
    EXPECT_TRUE(tab->chooseUrPackageSubtitleLbl.lock()->isHidden());
    EXPECT_EQ(tab->chooseUrPackageSubTConst->constant(), 0);
    EXPECT_EQ(tab->choosePackageOutletConst->constant(), 0);
    EXPECT_EQ(tab->packagesViewHeightConst->constant(), 0);
    EXPECT_FALSE(downPayment()->isEnabled()) << "until an amount is typed";
    EXPECT_EQ(tab->packagesCV.lock()->numberOfItems(0), 0);
    // Here, typing a number of invitees is enough to enable the down payment field.
    tab->numberOfInvitesTxt.lock()->simulateTyping("120");
    EXPECT_TRUE(downPayment()->isEnabled());
}

TEST_F(WeddingServicesTabTests, TheTypeNamesTheChoiceAsAPackageOrAProduct) {
    struct Case {
        std::optional<WeddingDetailsType> type;
        const char* button;
        const char* heading;
    };
    const std::vector<Case> cases = {
        {WeddingDetailsType::Package, "Choose your package", "Choose the package that suits you"},
        {WeddingDetailsType::Product, "Choose your product", "Choose the product that suits you"},
        // The layout's own texts stay.
        {WeddingDetailsType::NONE, "Choose your package", "Choose the package that suits you"},
        {std::nullopt, "Choose your package", "Choose the package that suits you"},
    };
    for (const auto& c : cases) {
        open(Packages::three, Plans::sandbox, c.type);
        EXPECT_EQ(tab->choosePackageOutlet.lock()->currentTitle(), c.button);
        EXPECT_EQ(tab->choosePackageTitleLbl.lock()->text(), c.heading);
        nav->popViewController(false);
    }
}

TEST_F(WeddingServicesTabTests, ABranchPickedInTheDropDownRecordsItsOwnIdByItsPlace) {
    // Two branches share a name, one id has two names, one branch has no id.
    open(Packages::three, Plans::sandbox, WeddingDetailsType::Package,
         {branch("1", "Dokki"), branch(std::nullopt, "Nameless"), branch("3", "Maadi"), branch("5", "Dokki"),
          branch("3", "Maadi East"), branch("6", std::nullopt)});
    // Only branches with both an id and a name are listed, in their order, so "Nameless" and the
    // branch with id 6 are left out. The name map keeps one name per id, the later "Maadi East"
    // for id 3. It cannot tell the two "Dokki" apart, so each pick is resolved by its place in the
    // list.
    EXPECT_EQ(tab->branchDropDown->dataSource(), (std::vector<std::string>{"Dokki", "Maadi", "Dokki", "Maadi East"}));
    EXPECT_EQ(tab->branchDict, (std::map<std::string, std::string>{{"1", "Dokki"}, {"3", "Maadi East"}, {"5", "Dokki"}}));
    EXPECT_EQ(tab->branchDropDown->anchorView(), tab->branchView.lock());

    struct Pick {
        int index;
        const char* id;
        const char* shown;
    };
    for (const Pick& pick : {Pick{2, "5", "Dokki"}, Pick{1, "3", "Maadi"}, Pick{0, "1", "Dokki"}, Pick{3, "3", "Maadi East"}}) {
        // Each pick first opens the drop-down from the branch view.
        tab->branchAction(*tab->branchView.lock());
        ASSERT_TRUE(tab->branchDropDown->isVisible());
        ASSERT_TRUE(tab->branchDropDown->simulatePick(pick.index));
        EXPECT_EQ(tab->branchIndex, pick.index);
        EXPECT_EQ(tab->selectedBranchId, pick.id);
        EXPECT_EQ(tab->branchTextField.lock()->text(), pick.shown);
    }
    // The console shows one selection line for the pick at index 1 and an id line for each of the
    // two picks of id 3.
    EXPECT_EQ(count("Selected item: Maadi at index: 1"), 1);
    EXPECT_EQ(count("ID==>>> 3"), 2);
    EXPECT_EQ(fee(), "-") << "a branch changes no amount";
}

TEST_F(WeddingServicesTabTests, APackagesMoreOpensItsOwnDetailsAndLeavesTheChoiceAlone) {
    open(Packages::three);
    auto more = packageCell(1)->moreBtnOutlet.lock();
    // The more button's tag is its item, which picks the package whose details open.
    EXPECT_EQ(more->tag(), 1);
    more->simulateTap();
    auto details = std::dynamic_pointer_cast<WeddingPackageDetailsVC>(nav->topViewController());
    ASSERT_NE(details, nullptr);
    auto module = std::dynamic_pointer_cast<WeddingPackageDetialsPresenter>(details->presenter);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->id, "hall-gold");
    // Opening details leaves the chosen package and its total as they were.
    EXPECT_EQ(tab->packageSelectedCell, IndexPath::forItem(0));
    EXPECT_EQ(tab->totalCostVal, 60000);
    nav->popViewController(false);

    // Without a navigation controller nothing is shown.
    auto alone = std::make_shared<WeddingServiceViewController>();
    // A tab never pushed has no navigation controller, so its more button pushes nothing and the
    // tested tab stays on top.
    alone->packagesCVData = threePackages();
    alone->view()->layoutIfNeeded();
    auto packages = alone->packagesCV.lock();
    packages->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<PackagesCell>(packages->cellForItem(IndexPath::forItem(0)));
    ASSERT_NE(cell, nullptr);
    cell->moreBtnOutlet.lock()->simulateTap();
    EXPECT_EQ(nav->topViewController(), tab);
}

TEST_F(WeddingServicesTabTests, ATappedPlanStaysChosenScrolledToTheRightEdgeAndAddToCartDoesNothing) {
    open(Packages::three);
    auto plans = tab->installmentCV.lock();
    // Choosing plan 1 logs the scroll update and colours its cell. Its fee at the first package is
    // 60000 × 0.05 = 3,000, and after package 2 it is 240000 × 0.05 = 12,000.
    ASSERT_TRUE(plans->simulateSelectItem(IndexPath::forItem(1)));
    EXPECT_EQ(count("SELECTED INDEXPATH: updateIndexScroll  1"), 1);
    EXPECT_EQ(fee(), "3,000");
    auto chosen = std::dynamic_pointer_cast<SubCatCollectionCell>(plans->cellForItem(IndexPath::forItem(1)));
    EXPECT_EQ(chosen->mainView.lock()->backgroundColor(), PlanCellColors::planBlue);
    ASSERT_TRUE(tab->packagesCV.lock()->simulateSelectItem(IndexPath::forItem(2)));
    EXPECT_EQ(tab->selectedCell, IndexPath::forItem(1)) << "a new total keeps the chosen plan";
    EXPECT_EQ(fee(), "12,000");

    // Counted before tapping every ButtonDesignable on the tab's view, which changes neither the
    // fee nor the number of plan requests.
    const auto requests = requestsTo(plansPath).size();
    for (const auto& view : tab->view()->subviews())
        if (auto button = std::dynamic_pointer_cast<ButtonDesignable>(view)) button->simulateTap();
    EXPECT_EQ(fee(), "12,000");
    EXPECT_EQ(requestsTo(plansPath).size(), requests);
    // The one plan request asks for service type 5, not a custom operation, with an empty
    // operation id.
    EXPECT_EQ(requestsTo(plansPath)[0].query, "isCustomOperation=false&kelvornOperationId=&serviceType=5");
    UICollectionViewFlowLayout layout;
    // The plan collection's section has no insets.
    EXPECT_EQ(tab->insetForSectionAt(*plans, layout, 0), (UIEdgeInsets{0, 0, 0, 0}));
}

}  // namespace
}  // namespace quil
