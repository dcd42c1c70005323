#include "quil/car/services-tab/CarServicesViewController.h"

#include "quil/car/services-tab/CarServiceTagCell.h"
#include "quil/core/NumberText.h"
#include "quil/core/enums/InstallmentLoockUpTypeEnum.h"
#include "quil/instalments/plans/InstallmentsViewModel.h"
#include "quil/instalments/plans/SelectedPlanFee.h"
#include "quil/instalments/plans/SubCatCollectionCell.h"
#include "quil/ui/FormTextFieldStyle.h"
#include "quil/ui/TextFieldDesignable.h"
#include "quil/ui/ToolkitClasses.h"
#include "quil/ui/ViewControllerNavigation.h"
#include "resources/FrameworkBundle.h"

#include "platform/foundation/Console.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/widgets/FormTextField.h"
#include "platform/widgets/InputValidator.h"
#include "platform/widgets/SkeletonView.h"

namespace quil {

namespace {

constexpr const char* textChangedAction = "textChanged";
constexpr const char* downPaymentChangedAction = "downPaymenttextChanged";

}  // namespace

CarServicesViewController::CarServicesViewController()
    : UIViewController("CarServicesViewController", frameworkBundle()),
      viewModel(std::make_shared<InstallmentsViewModel>()) {
    ToolkitClasses::registerAll();
    SubCatCollectionCell::registerWithLoader();
    CarServiceTagCell::registerWithLoader();
    declareOutlet("installmentCV", installmentCV);
    declareOutlet("totalAmountTxt", totalAmountTxt);
    declareOutlet("servicesCollectionView", servicesCollectionView);
    declareOutlet("downPaymentTextField", downPaymentTextField);
    declareOutlet("adminFeesLbl", adminFeesLbl);
    declareOutlet("plansPlaceholderView", plansPlaceholderView);
    declareAction(textChangedAction, [this](const std::shared_ptr<UIView>&) { textChanged(); });
    declareAction(downPaymentChangedAction, [this](const std::shared_ptr<UIView>&) { downPaymenttextChanged(); });
    declareAction("sendBtnPressed", [this](const std::shared_ptr<UIView>& sender) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(sender)) sendBtnPressed(*button);
    });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<CarServicesViewController> CarServicesViewController::fromCoder() { fatalInitCoder(); }

void CarServicesViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    initialSetup();
    viewModel->getInstallmentLookUp(rawValue(InstallmentLoockUpTypeEnum::Car), 0, "false", "");
    // The view model belongs to the tab: its callback must not keep the tab alive.
    std::weak_ptr<CarServicesViewController> weakSelf =
        std::static_pointer_cast<CarServicesViewController>(shared_from_this());
    viewModel->setBindInstallmentsToView([weakSelf] {
        auto self = weakSelf.lock();
        if (!self || !self->viewModel->data()) return;
        self->installmentPlans = self->viewModel->data();
        self->reloadPlans();
    });
    if (auto tags = servicesCollectionView.lock()) tags->reloadData();
}

void CarServicesViewController::initialSetup() {
    navigationItem()->setBackBarButtonItem(std::make_shared<UIBarButtonItem>(
        std::optional<std::string>(""), UIBarButtonItemStyle::plain, nullptr, ""));
    if (auto plans = installmentCV.lock()) SubCatCollectionCell::registerIn(*plans);
    if (auto tags = servicesCollectionView.lock())
        tags->registerNib(CarServiceTagCell::nibName, frameworkBundle(), CarServiceTagCell::cellIdentifier);
    if (auto total = totalAmountTxt.lock()) total->addTarget(sharedOwner(), textChangedAction, UIControlEvents::editingChanged);
    if (auto downPayment = downPaymentTextField.lock()) {
        downPayment->addTarget(sharedOwner(), downPaymentChangedAction, UIControlEvents::editingChanged);
        downPayment->setEnabled(false);
        textStyle(*downPayment);
    }
    addBack(*this);
    showNavigationBar(*this);
    if (auto placeholder = plansPlaceholderView.lock()) showAnimatedSkeleton(*placeholder);
}

void CarServicesViewController::checkOutPressed(bool) {}

void CarServicesViewController::sendBtnPressed(UIButton&) {}

void CarServicesViewController::updateIndexScroll() {
    print("SELECTED INDEXPATH: updateIndexScroll ", selectedCell.row());
    if (auto plans = installmentCV.lock()) {
        plans->scrollToItem(IndexPath::forItem(selectedCell.row(), 0), UICollectionViewScrollPosition::right, true);
        plans->reloadData();
    }
    updateAdminFees();
}

void CarServicesViewController::textChanged() {
    auto total = totalAmountTxt.lock();
    auto downPayment = downPaymentTextField.lock();
    const std::string text = total ? total->text() : "";
    if (text == "0") {
        // A total of exactly "0" clears both fields; the plans keep showing what they showed.
        if (total) total->setText("");
        if (downPayment) downPayment->setText("");
        downpaymentValue = 0;
        totalCostVal = 0;
        if (downPayment) downPayment->setEnabled(false);
    } else {
        if (downPayment) downPayment->setEnabled(true);
        totalCostVal = NumberText::typedAmount(text);
        validation.minimumValue = 0;
        validation.maximumValue = totalCostVal * maximumDownPaymentShare;
        // The bound reads the down payment exactly as the tab does, Arabic-Indic digits included.
        if (downPayment)
            setInputValidator(*downPayment, std::make_shared<InputValidator>(validation, &NumberText::typedAmount));
        downpaymentValue = 0;
        if (downPayment) downPayment->setText("");
        reloadPlans();
    }
    updateAdminFees();
}

void CarServicesViewController::downPaymenttextChanged() {
    auto downPayment = downPaymentTextField.lock();
    downpaymentValue = NumberText::typedAmount(downPayment ? downPayment->text() : "");
    updateAdminFees();
    reloadPlans();
}

void CarServicesViewController::updateAdminFees() {
    SelectedPlanFee::update(adminFeesLbl.lock(), totalCostVal, downpaymentValue, installmentPlans, selectedCell.row());
}

void CarServicesViewController::reloadPlans() {
    if (auto plans = installmentCV.lock()) plans->reloadData();
}

int CarServicesViewController::numberOfItemsInSection(UICollectionView& collectionView, int) {
    if (&collectionView == installmentCV.lock().get())
        return installmentPlans ? static_cast<int>(installmentPlans->size()) : 0;
    return services ? static_cast<int>(services->size()) : 0;
}

std::shared_ptr<UICollectionViewCell> CarServicesViewController::cellForItemAt(UICollectionView& collectionView,
                                                                               const IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    if (&collectionView == installmentCV.lock().get()) {
        auto cell = std::dynamic_pointer_cast<SubCatCollectionCell>(
            collectionView.dequeueReusableCell(SubCatCollectionCell::cellIdentifier, indexPath));
        if (!cell) return std::make_shared<UICollectionViewCell>();
        if (installmentPlans && row < installmentPlans->size())
            cell->configureCellNEW(totalCostVal, downpaymentValue, (*installmentPlans)[row]);
        cell->selected(indexPath == selectedCell);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<CarServiceTagCell>(
        collectionView.dequeueReusableCell(CarServiceTagCell::cellIdentifier, indexPath));
    if (!cell) return std::make_shared<UICollectionViewCell>();
    cell->hideSkeletonView();
    cell->configureCell(services && row < services->size() ? (*services)[row] : "");
    return cell;
}

std::optional<UIEdgeInsets> CarServicesViewController::insetForSectionAt(UICollectionView&, UICollectionViewLayout&,
                                                                         int) {
    return UIEdgeInsets{0, 0, 0, 0};
}

void CarServicesViewController::didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    if (&collectionView != installmentCV.lock().get()) return;
    auto cell = std::dynamic_pointer_cast<SubCatCollectionCell>(collectionView.cellForItem(indexPath));
    if (!cell) return;
    selectedCell = indexPath;
    cell->selected(true);
    updateIndexScroll();
}

}  // namespace quil
