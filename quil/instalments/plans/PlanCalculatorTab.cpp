/*
 * Drives the instalment calculator. requestPlans fills installmentPlans through the view model,
 * and edits of the total and the down payment update totalCostVal and downpaymentValue. Each
 * change reloads installmentCV and recomputes the fee through SelectedPlanFee. Plan cells read the
 * two amounts and selectedCell only when the collection asks, so state is changed first and
 * reloadPlans is called after.
 */
#include "quil/instalments/plans/PlanCalculatorTab.h"

#include "quil/core/ElementAt.h"
#include "quil/core/NumberText.h"
#include "quil/instalments/plans/InstallmentsViewModel.h"
#include "quil/instalments/plans/SelectedPlanFee.h"
#include "quil/instalments/plans/SubCatCollectionCell.h"
#include "quil/ui/FormTextFieldStyle.h"
#include "quil/ui/ToolkitClasses.h"
#include "resources/FrameworkBundle.h"

#include "platform/foundation/Console.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/widgets/FormTextField.h"
#include "platform/widgets/InputValidator.h"

namespace quil {

namespace {

// Used both by declareAction below and by the field's addTarget in connectDownPayment.
constexpr const char* downPaymentChangedAction = "downPaymenttextChanged";

}  // namespace

PlanCalculatorTab::PlanCalculatorTab(const std::string& layoutName)
    : UIViewController(layoutName, frameworkBundle()), viewModel(std::make_shared<InstallmentsViewModel>()) {
    // The toolkit and plan cell classes are registered here in the constructor, before any layout
    // loading triggered later, so layouts that name them can be loaded.
    ToolkitClasses::registerAll();
    SubCatCollectionCell::registerWithLoader();
    declareOutlet("installmentCV", installmentCV);
    declareOutlet("downPaymentTextField", downPaymentTextField);
    declareOutlet("adminFeesLbl", adminFeesLbl);
    declareAction(downPaymentChangedAction, [this](const std::shared_ptr<UIView>&) { downPaymenttextChanged(); });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

void PlanCalculatorTab::requestPlans(int serviceType) {
    viewModel->getInstallmentLookUp(serviceType, 0, "false", "");
    // The view model belongs to the tab: its callback must not keep the tab alive.
    std::weak_ptr<PlanCalculatorTab> weakSelf = std::static_pointer_cast<PlanCalculatorTab>(shared_from_this());
    viewModel->setBindInstallmentsToView([weakSelf] {
        auto self = weakSelf.lock();
        // An arrival without data keeps the previous plans; once the tab is gone the callback does
        // nothing.
        if (!self || !self->viewModel->data()) return;
        self->installmentPlans = self->viewModel->data();
        self->reloadPlans();
    });
}

void PlanCalculatorTab::registerPlanCell() {
    if (auto plans = installmentCV.lock()) SubCatCollectionCell::registerIn(*plans);
}

void PlanCalculatorTab::connectDownPayment() {
    auto downPayment = downPaymentTextField.lock();
    // Without the field nothing is wired or styled.
    if (!downPayment) return;
    downPayment->addTarget(sharedOwner(), downPaymentChangedAction, UIControlEvents::editingChanged);
    textStyle(*downPayment);
}

void PlanCalculatorTab::boundDownPayment() {
    validation.minimumValue = 0;
    // A total of 10000 gives a maximum down payment of 8000.
    validation.maximumValue = totalCostVal * maximumDownPaymentShare;
    // A previous down payment could exceed the new bound, so the value and the field text are both
    // reset.
    downpaymentValue = 0;
    if (auto downPayment = downPaymentTextField.lock()) {
        // The bound reads the down payment exactly as the tab does, Arabic-Indic digits included.
        setInputValidator(*downPayment, std::make_shared<InputValidator>(validation, &NumberText::typedAmount));
        downPayment->setText("");
    }
    // Plan cells compute their instalments from the new total.
    reloadPlans();
}

void PlanCalculatorTab::clearAmounts() {
    auto downPayment = downPaymentTextField.lock();
    if (downPayment) downPayment->setText("");
    downpaymentValue = 0;
    totalCostVal = 0;
    if (downPayment) downPayment->setEnabled(false);
}

void PlanCalculatorTab::typedTotalChanged(const std::shared_ptr<UITextField>& total) {
    const std::string text = total ? total->text() : "";
    // Only the exact text "0" clears; "00" or "0.0" take the other branch and are read as amounts.
    if (text == "0") {
        total->setText("");
        clearAmounts();
    } else {
        if (auto downPayment = downPaymentTextField.lock()) downPayment->setEnabled(true);
        totalCostVal = NumberText::typedAmount(text);
        boundDownPayment();
    }
    // The fee is refreshed after either branch.
    updateAdminFees();
}

void PlanCalculatorTab::reloadPlans() {
    if (auto plans = installmentCV.lock()) plans->reloadData();
}

void PlanCalculatorTab::updateIndexScroll() {
    print("SELECTED INDEXPATH: updateIndexScroll ", selectedCell.row());
    if (auto plans = installmentCV.lock()) {
        // Only the row is kept; the item is always taken from section 0.
        plans->scrollToItem(IndexPath::forItem(selectedCell.row(), 0), UICollectionViewScrollPosition::right, true);
        // Reloading redraws every plan cell, so the previously selected one loses its mark.
        plans->reloadData();
    }
    updateAdminFees();
}

void PlanCalculatorTab::downPaymenttextChanged() {
    auto downPayment = downPaymentTextField.lock();
    // A missing field reads as empty text.
    downpaymentValue = NumberText::typedAmount(downPayment ? downPayment->text() : "");
    updateAdminFees();
    reloadPlans();
}

void PlanCalculatorTab::updateAdminFees() {
    SelectedPlanFee::update(adminFeesLbl.lock(), totalCostVal, downpaymentValue, installmentPlans, selectedCell.row());
}

bool PlanCalculatorTab::isPlansView(const UICollectionView& collectionView) const {
    return &collectionView == installmentCV.lock().get();
}

std::shared_ptr<UICollectionViewCell> PlanCalculatorTab::planCell(UICollectionView& collectionView,
                                                                  const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<SubCatCollectionCell>(
        collectionView.dequeueReusableCell(SubCatCollectionCell::cellIdentifier, indexPath));
    if (!cell) return std::make_shared<UICollectionViewCell>();
    // A row outside installmentPlans, or no plans yet, leaves the reused cell's old texts, though
    // its look is still set.
    if (const auto* plan = elementAt(installmentPlans, indexPath.row()))
        cell->configureCellNEW(totalCostVal, downpaymentValue, *plan);
    cell->selected(indexPath == selectedCell);
    return cell;
}

void PlanCalculatorTab::selectPlan(UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<SubCatCollectionCell>(collectionView.cellForItem(indexPath));
    if (!cell) return;
    // The previous cell is not unmarked here; updateIndexScroll's reload redraws it.
    selectedCell = indexPath;
    cell->selected(true);
    updateIndexScroll();
}

std::optional<UIEdgeInsets> PlanCalculatorTab::insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) {
    // Zero insets on every side for every section.
    return UIEdgeInsets{0, 0, 0, 0};
}

}  // namespace quil
