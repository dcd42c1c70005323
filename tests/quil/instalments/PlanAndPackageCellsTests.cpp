/*
 * Tests the two collection cells of the plan and package screens, each built from its layout file
 * by loadCell on a fixture that writes English and Arabic strings and offer images into a
 * temporary bundle. Plan cell tests pass a price, a down payment and an InstallmentValuesType to
 * configureCellNEW, then read the month and instalment labels and the colours. Package cell tests
 * turn finishing and wedding packages into PackageItem through each services tab's packageItemOf,
 * then read the three labels. Each case switches the language before it loads a fresh cell.
 */
#include "quil/finishing/provider-page/FinishingPackages.h"
#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"
#include "quil/instalments/plans/PackagesCell.h"
#include "quil/instalments/plans/PlanCellColors.h"
#include "quil/instalments/plans/SubCatCollectionCell.h"
#include "quil/ui/ViewDesignable.h"
#include "quil/wedding/provider-page/WeddingPackages.h"
#include "quil/wedding/services-tab/WeddingServiceViewController.h"

#include "PackageScreenFixture.h"

#include "platform/uikit/ActionTarget.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/widgets/SkeletonView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {
namespace {

// A package as its services tab hands it to the cell.
PackageItem finishingItem(const FinishingPackages& package) {
    // Going through the tab's own conversion means the cell gets the same PackageItem the screen
    // builds, including which label carries the price.
    return FinishingServicesViewController::packageItemOf(package);
}
PackageItem weddingItem(const WeddingPackages& package) {
    return WeddingServiceViewController::packageItemOf(package);
}

InstallmentValuesType twelveMonths() {
    // The 0.015 gives the worked numbers of the plan test below. For a price of 100000 and a down
    // payment of 20000, 80000 * (1 + 0.015 * 12) / 12 = 7866.67, shown as 7,867. For 1234567 over
    // 24 months, 1234567 * 1.36 / 24 = 69958.8, shown as 69,959.
    return InstallmentValuesType{1, InstallmentEquation::equation1, 12, 12, 50000, 0.015, 0.05};
}

using PlanCellTests = PackageScreenFixture;

TEST_F(PlanCellTests, ShowsMonthsAndTheMonthlyAmountInWesternDigitsInEveryLanguage) {
    // In Arabic only the currency word changes: the digits stay Western with comma grouping,
    // unlike the package cells' Arabic-Indic prices.
    const struct {
        const char* language;
        double price;
        double downPayment;
        std::int64_t months;
        const char* installment;
    } cases[] = {
        {"en", 100000, 20000, 12, "7,867 EGP"},
        {"ar", 100000, 20000, 12, "7,867 ج.م"},
        {"ar", 1234567, 0, 24, "69,959 ج.م"},
        {"en", 100000, 20000, 0, " EGP"},  // no "inf" for a plan of 0 months
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.installment);
        useLanguage(c.language);
        // The cell is loaded after useLanguage, so it picks up the case's strings.
        auto cell = loadCell<SubCatCollectionCell>();
        InstallmentValuesType plan = twelveMonths();
        // Only the month count varies; the interest, fee and cap of twelveMonths stay fixed.
        plan.numberOfMonths = c.months;
        cell->configureCellNEW(c.price, c.downPayment, plan);
        // The month label is the bare integer from std::to_string, without grouping or the
        // currency word.
        EXPECT_EQ(textOf(cell->numberOfMonth), std::to_string(c.months));
        EXPECT_EQ(textOf(cell->installmentLbl), c.installment);
    }
}

// Fresh from its layout, the plan cell has no skeleton, takes touches, holds both offer images and
// has an empty installmentVal before any configuration.
TEST_F(PlanCellTests, HasNoPlaceholderAndLoadsTheHostsOfferImages) {
    auto cell = loadCell<SubCatCollectionCell>();
    EXPECT_FALSE(isSkeletonActive(*cell));
    EXPECT_TRUE(cell->isUserInteractionEnabled());
    EXPECT_NE(cell->unSelectedImage, nullptr);
    EXPECT_NE(cell->selectedImage, nullptr);
    EXPECT_NE(cell->backgroundImg.lock(), nullptr);
    EXPECT_EQ(cell->installmentVal, "");
    // Deleting the white offer image from the bundle shows that unSelectedImage is read from that
    // file when the cell loads. A missing file leaves it null but still yields a cell.
    std::filesystem::remove(bundleDirectory() / "newOfferWhite.png");
    EXPECT_EQ(loadCell<SubCatCollectionCell>()->unSelectedImage, nullptr);
}

// Each sequence ends on the selection that counts. For example {true, true, false} must look
// unselected, so earlier calls leave nothing behind.
TEST_F(PlanCellTests, TheLastSelectionDecidesTheLook) {
    const std::vector<std::vector<bool>> sequences = {{true}, {false}, {false, true}, {true, false}, {true, true, false}};
    for (const auto& sequence : sequences) {
        auto cell = loadCell<SubCatCollectionCell>();
        cell->configureCellNEW(100000, 20000, twelveMonths());
        for (bool each : sequence) cell->selected(each);
        // Configuring again keeps the look.
        cell->configureCellNEW(50000, 0, twelveMonths());
        const bool isSelected = sequence.back();
        // Selected and unselected swap the same two colours: white text on a planBlue background,
        // or planBlue text on a white background.
        const UIColor text = isSelected ? PlanCellColors::white : PlanCellColors::planBlue;
        for (const auto& label : {cell->numberOfMonth, cell->monthLbl, cell->installmentLbl})
            EXPECT_EQ(label.lock()->textColor(), text) << sequence.size() << isSelected;
        EXPECT_EQ(cell->mainView.lock()->backgroundColor(),
                  isSelected ? PlanCellColors::planBlue : PlanCellColors::white);
    }
}

// Both cells registered in one collection dequeue under their own cellIdentifier as their own
// types, so the identifiers do not collide.
TEST_F(PlanCellTests, RegistersInACollectionUnderItsIdentifier) {
    auto collection = std::make_shared<UICollectionView>(CGRect(0, 0, 375, 200));
    SubCatCollectionCell::registerIn(*collection);
    PackagesCell::registerIn(*collection);
    EXPECT_NE(std::dynamic_pointer_cast<SubCatCollectionCell>(
                  collection->dequeueReusableCell(SubCatCollectionCell::cellIdentifier, IndexPath::forRow(0))),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<PackagesCell>(
                  collection->dequeueReusableCell(PackagesCell::cellIdentifier, IndexPath::forRow(0))),
              nullptr);
}

// Counts each call of the action it declares under that name. The test wires the cell's button to
// it with addTarget.
class Tab : public ActionTarget {
public:
    Tab() { declareAction("packageMoreDetialsClicked", [this](const std::shared_ptr<UIView>&) { ++taps; }); }
    int taps = 0;
};

using PackageCellTests = PackageScreenFixture;

// Unlike the plan cell, the package cell starts as a skeleton with interaction off, and only
// hideSkeletonView turns touches back on.
TEST_F(PackageCellTests, IsAPlaceholderThatIgnoresTouchesUntilTheTabFillsIt) {
    auto cell = loadCell<PackagesCell>();
    auto tab = std::make_shared<Tab>();
    auto button = cell->moreBtnOutlet.lock();
    button->addTarget(tab, "packageMoreDetialsClicked", UIControlEvents::touchUpInside);
    EXPECT_TRUE(isSkeletonActive(*cell));
    EXPECT_FALSE(cell->isUserInteractionEnabled());
    // A count of 0 after the tap shows that the placeholder keeps the button's target from being
    // called.
    button->simulateTap();
    EXPECT_EQ(tab->taps, 0);

    cell->hideSkeletonView();
    EXPECT_FALSE(isSkeletonActive(*cell));
    EXPECT_TRUE(cell->isUserInteractionEnabled());
    button->simulateTap();
    EXPECT_EQ(tab->taps, 1);
}

struct PriceCase {
    const char* language;
    std::optional<double> price;
    const char* shown;
};

TEST_F(PackageCellTests, AFinishingPackageShowsItsPricePerUnitByLanguage) {
    const std::vector<PriceCase> cases = {
        {"en", 1500, "1500.0m²"},
        {"en", 1250.5, "1250.5m²"},
        {"en", std::nullopt, "0.0m²"},
        {"en", 1234567, "1234567.0m²"},
        {"ar", 1500, "١,٥٠٠m²"},
        {"ar", 2500.5, "٢,٥٠٠m²"},  // whole number, half to even
        {"ar", std::nullopt, "٠m²"},
        {"ar", 1234567, "١,٢٣٤,٥٦٧m²"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.shown);
        useLanguage(c.language);
        auto cell = loadCell<PackagesCell>();
        // The fields are id, name, subtitle, price and unit; the price is the case's optional
        // value.
        cell->configureCell(finishingItem({"1", "Classic", "Walls and floors", c.price, "m²"}));
        EXPECT_EQ(textOf(cell->pNameLbl), "Classic");
        EXPECT_EQ(textOf(cell->pServiceLbl), "Walls and floors");
        EXPECT_EQ(textOf(cell->pPriceLbl), c.shown);
    }
}

// A wedding item puts its subtitle in pPriceLbl and its price in pServiceLbl. The currency word
// comes from operation.egp: " EGP" after a space in English, ج.م with no space in Arabic.
// 1234567.5 rounds to ١,٢٣٤,٥٦٨.
TEST_F(PackageCellTests, AWeddingPackageSwapsSubtitleAndPrice) {
    const std::vector<PriceCase> cases = {
        {"en", 1500, "1500.0 EGP"},
        {"en", 0.5, "0.5 EGP"},
        {"ar", 1500, "١,٥٠٠ج.م"},
        {"ar", 1234567.5, "١,٢٣٤,٥٦٨ج.م"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.shown);
        useLanguage(c.language);
        auto cell = loadCell<PackagesCell>();
        // Every case here has a price, so dereferencing c.price is fine.
        cell->configureCell(weddingItem({"p1", "Gold", "200 guests", *c.price}));
        EXPECT_EQ(textOf(cell->pNameLbl), "Gold");
        EXPECT_EQ(textOf(cell->pPriceLbl), "200 guests");
        EXPECT_EQ(textOf(cell->pServiceLbl), c.shown);
    }
}

// Configuring an item without a subtitle after one with a subtitle must clear the label to no
// text, so a reused cell keeps no stale subtitle.
TEST_F(PackageCellTests, AMissingSubtitleLeavesItsLabelWithoutText) {
    auto cell = loadCell<PackagesCell>();
    cell->configureCell(finishingItem({"1", "Classic", "s", 1, "m²"}));
    cell->configureCell(finishingItem({"2", "Plain", std::nullopt, 1, "m²"}));
    EXPECT_EQ(textOf(cell->pServiceLbl), std::nullopt);
    cell->configureCell(weddingItem({"p1", "Gold", "s", 1}));
    cell->configureCell(weddingItem({"p2", "Silver", std::nullopt, 1}));
    EXPECT_EQ(textOf(cell->pPriceLbl), std::nullopt);
}

// Here selection comes before configureCell, the reverse of the plan test. Configuring afterwards
// must not reset the look.
TEST_F(PackageCellTests, TheLastSelectionDecidesTheLook) {
    for (const auto& sequence : std::vector<std::vector<bool>>{{true}, {false}, {false, true}, {true, false}}) {
        auto cell = loadCell<PackagesCell>();
        for (bool each : sequence) cell->selected(each);
        cell->configureCell(finishingItem({"1", "Classic", "s", 1, "m²"}));
        const bool isSelected = sequence.back();
        SCOPED_TRACE(isSelected);
        const UIColor nameAndPrice = isSelected ? PlanCellColors::white : PlanCellColors::packageOrange;
        EXPECT_EQ(cell->pNameLbl.lock()->textColor(), nameAndPrice);
        EXPECT_EQ(cell->pPriceLbl.lock()->textColor(), nameAndPrice);
        EXPECT_EQ(cell->pServiceLbl.lock()->textColor(),
                  isSelected ? PlanCellColors::white : PlanCellColors::packageDarkBlue);
        EXPECT_EQ(cell->mainView.lock()->backgroundColor(),
                  isSelected ? PlanCellColors::packageOrange : PlanCellColors::white);
        EXPECT_EQ(cell->moreInfoView.lock()->backgroundColor(),
                  isSelected ? PlanCellColors::faintWhite : PlanCellColors::lightOrange);
        // The more-info button title is white in both states; only its background view changes.
        EXPECT_EQ(cell->moreBtnOutlet.lock()->titleColor(UIControlState::normal), PlanCellColors::white);
    }
}

}  // namespace
}  // namespace quil
