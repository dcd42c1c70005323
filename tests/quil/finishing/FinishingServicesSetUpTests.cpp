/*
 * Checks how FinishingServicesViewController sets itself up when pushed: the packages area's
 * height constraint for each provider type, when the down-payment field is disabled relative to
 * its wiring, and when a chosen package is recorded relative to its cell's marking. open registers
 * watching subclasses with LayoutLoader under the class names the layout uses, so the tab's layout
 * builds them. It then fills the tab's inputs and pushes it. TearDown restores the standard
 * classes and clears the static callback, since both outlive a single test.
 */
#include "FinishingPageFixture.h"

#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"
#include "quil/instalments/plans/PackagesCell.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/widgets/FormTextField.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quil {
namespace {

// A down-payment field that notes, each time it is disabled, whether its edits already reach a
// target other than itself.
class WatchedDownPayment : public FormTextField {
public:
    // On each disabling, records whether an edit target other than the field is already attached,
    // before the base call changes anything. Enabling records nothing.
    void setEnabled(bool enabled) override {
        if (!enabled) targetWhenDisabled.push_back(editsReachAnother());
        FormTextField::setEnabled(enabled);
    }
    // One entry per disabling, in call order.
    std::vector<bool> targetWhenDisabled;

private:
    // The field's own registration is skipped, so only another target with an editingChanged
    // action counts.
    bool editsReachAnother() const {
        for (const auto& target : allTargets())
            if (target.get() != static_cast<const ActionTarget*>(this) &&
                !actions(target, UIControlEvents::editingChanged).empty())
                return true;
        return false;
    }
};

// A package cell that reports every marking as chosen.
class WatchedPackageCell : public PackagesCell {
public:
    // Runs onChosen before the base marking, so the callback sees the tab's state at the moment
    // the cell is marked.
    void selected(bool isSelected) override {
        if (isSelected && onChosen) onChosen();
        PackagesCell::selected(isSelected);
    }
    // Static inline, so every cell the layout builds shares one hook. It stays null unless a test
    // sets it.
    static inline std::function<void()> onChosen;
};

class FinishingServicesSetUpTests : public FinishingPageFixture {
protected:
    void TearDown() override {
        WatchedPackageCell::onChosen = nullptr;
        // Re-registers the standard classes, undoing open's registrations before the next test.
        FormTextField::registerWithLoader();
        LayoutLoader::registerClass<PackagesCell>("PackagesCell");
        FinishingPageFixture::TearDown();
    }

    // The tab as the page makes it, its layout's down payment and package cells watched.
    std::shared_ptr<FinishingServicesViewController> open(std::optional<std::int64_t> type) {
        auto tab = std::make_shared<FinishingServicesViewController>();
        // Registration precedes the push, so the layout built for this tab picks up the watched
        // classes.
        LayoutLoader::registerClass<WatchedDownPayment>("FormTextField");
        LayoutLoader::registerClass<WatchedPackageCell>("PackagesCell");
        // Two packages, each with no description and a per-m² price.
        tab->packagesCVData = std::vector<FinishingPackages>{{"101", "Classic", std::nullopt, 1500, "m²"},
                                                             {"102", "Premium", std::nullopt, 2750, "m²"}};
        tab->providerType = type;
        tab->totalProviderCost = 2500;
        nav->pushViewController(tab, false);
        return tab;
    }
};

TEST_F(FinishingServicesSetUpTests, OnlyAProviderOfNeitherKindCollapsesThePackagesAreaThroughItsHeightConstraint) {
    constexpr double laidOut = 198;
    struct Case {
        std::optional<std::int64_t> type;
        double height;
        bool hidden;
    };
    // Only type 2 collapses the area to 0 and hides it. Types 0 and 1, no type, and the unknown 7
    // keep the laid-out 198.
    const std::vector<Case> cases = {
        {0, laidOut, false}, {1, laidOut, false}, {2, 0, true}, {std::nullopt, laidOut, false}, {7, laidOut, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type ? std::to_string(*c.type) : "no type");
        auto tab = open(c.type);
        ASSERT_NE(tab->heightPackageView, nullptr);
        auto area = tab->packageView.lock();
        // The collapse must go through this height constraint on the area itself, so both the
        // constraint and the resulting frame are checked.
        EXPECT_EQ(tab->heightPackageView->firstItem(), area);
        EXPECT_EQ(tab->heightPackageView->attribute(), NSLayoutConstraint::Attribute::height);
        EXPECT_EQ(tab->heightPackageView->constant(), c.height);
        EXPECT_EQ(area->frame().height(), c.height);
        EXPECT_EQ(area->isHidden(), c.hidden);
        // Popping each case's tab leaves the stack ready for the next case to push a fresh one.
        nav->popViewController(false);
    }
}

TEST_F(FinishingServicesSetUpTests, TheDownPaymentIsDisabledOnlyOnceItsEditsReachTheTab) {
    auto tab = open(0);
    auto downPayment = std::dynamic_pointer_cast<WatchedDownPayment>(tab->downPaymentTextField.lock());
    ASSERT_NE(downPayment, nullptr);
    // Exactly one disabling happened, and at that moment its edits already reached another target.
    // A disabling before the wiring would have recorded false.
    EXPECT_EQ(downPayment->targetWhenDisabled, std::vector<bool>{true});
    EXPECT_FALSE(downPayment->isEnabled());
}

TEST_F(FinishingServicesSetUpTests, AChosenPackageIsRecordedBeforeItsCellIsMarked) {
    auto tab = open(0);
    std::vector<int> recordedWhenMarked;
    // Reads packageSelectedCell each time a cell is marked, so the first value seen shows what the
    // tab had recorded by then.
    WatchedPackageCell::onChosen = [&] { recordedWhenMarked.push_back(tab->packageSelectedCell.item); };
    auto packages = tab->packagesCV.lock();
    packages->layoutIfNeeded();
    // Marks made while the cells were laid out are discarded, so only the tap's marking is
    // checked.
    recordedWhenMarked.clear();
    ASSERT_TRUE(packages->simulateSelectItem(IndexPath::forItem(1)));
    ASSERT_FALSE(recordedWhenMarked.empty());
    // Had the cell been marked before the tab recorded item 1, the first value seen would be the
    // earlier selection.
    EXPECT_EQ(recordedWhenMarked.front(), 1);
    EXPECT_EQ(tab->packageSelectedCell, IndexPath::forItem(1));
}

}  // namespace
}  // namespace quil
