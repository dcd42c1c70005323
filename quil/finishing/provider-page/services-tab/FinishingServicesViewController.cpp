#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"

#include "quil/core/NumberText.h"
#include "quil/core/enums/InstallmentLoockUpTypeEnum.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/Localized.h"
#include "quil/finishing/provider-page/FinishingProductType.h"
#include "quil/instalments/package-details/PackageDetialsConfigurator.h"
#include "quil/instalments/package-details/PackageDetialsVC.h"
#include "quil/instalments/plans/InstallmentsViewModel.h"
#include "quil/instalments/plans/PackagesCell.h"
#include "quil/instalments/plans/SelectedPlanFee.h"
#include "quil/instalments/plans/SubCatCollectionCell.h"
#include "quil/ui/FormTextFieldStyle.h"
#include "quil/ui/TextFieldDesignable.h"
#include "quil/ui/ToolkitClasses.h"
#include "quil/ui/ViewControllerNavigation.h"
#include "resources/FrameworkBundle.h"

#include "platform/foundation/Console.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"
#include "platform/widgets/FormTextField.h"
#include "platform/widgets/InputValidator.h"

namespace quil {

namespace {

constexpr const char* textChangedAction = "textChanged";
constexpr const char* downPaymentChangedAction = "downPaymenttextChanged";
constexpr const char* packageMoreAction = "packageMoreDetialsClicked";

}  // namespace

FinishingServicesViewController::FinishingServicesViewController()
    : UIViewController("FinishingServicesViewController", frameworkBundle()),
      viewModel(std::make_shared<InstallmentsViewModel>()) {
    ToolkitClasses::registerAll();
    SubCatCollectionCell::registerWithLoader();
    PackagesCell::registerWithLoader();
    declareOutlet("installmentCV", installmentCV);
    declareOutlet("totalAmountTxt", totalAmountTxt);
    declareOutlet("downPaymentTextField", downPaymentTextField);
    declareOutlet("adminFeesLbl", adminFeesLbl);
    declareOutlet("packagesCV", packagesCV);
    declareOutlet("packageView", packageView);
    declareOutlet("avilablePackageProductLabel", avilablePackageProductLabel);
    declareOutlet("totalProviderCostView", totalProviderCostView);
    declareOutlet("totalProviderCostLabel", totalProviderCostLabel);
    declareOutlet("errorLbl", errorLbl);
    declareAction(textChangedAction, [this](const std::shared_ptr<UIView>&) { textChanged(); });
    declareAction(downPaymentChangedAction, [this](const std::shared_ptr<UIView>&) { downPaymenttextChanged(); });
    declareAction(packageMoreAction, [this](const std::shared_ptr<UIView>& sender) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(sender)) packageMoreDetialsClicked(*button);
    });
    declareAction("sendBtnPressed", [this](const std::shared_ptr<UIView>& sender) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(sender)) sendBtnPressed(*button);
    });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<FinishingServicesViewController> FinishingServicesViewController::fromCoder() { fatalInitCoder(); }

void FinishingServicesViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    initialSetup();
    viewModel->getInstallmentLookUp(rawValue(InstallmentLoockUpTypeEnum::Finishing), 0, "false", "");
    // The view model belongs to the tab: its callback must not keep the tab alive.
    std::weak_ptr<FinishingServicesViewController> weakSelf =
        std::static_pointer_cast<FinishingServicesViewController>(shared_from_this());
    viewModel->setBindInstallmentsToView([weakSelf] {
        auto self = weakSelf.lock();
        if (!self || !self->viewModel->data()) return;
        self->installmentPlans = self->viewModel->data();
        self->reloadPlans();
    });
}

void FinishingServicesViewController::initialSetup() {
    if (auto plans = installmentCV.lock()) SubCatCollectionCell::registerIn(*plans);
    if (auto packages = packagesCV.lock()) PackagesCell::registerIn(*packages);
    if (auto total = totalAmountTxt.lock()) total->addTarget(sharedOwner(), textChangedAction, UIControlEvents::editingChanged);
    if (auto downPayment = downPaymentTextField.lock()) {
        downPayment->addTarget(sharedOwner(), downPaymentChangedAction, UIControlEvents::editingChanged);
        downPayment->setEnabled(false);
        textStyle(*downPayment);
    }
    checkProviderType();
}

void FinishingServicesViewController::checkProviderType() {
    if (!providerType) return;
    if (*providerType == rawValue(FinishingProductType::Product)) {
        showPackagesArea("fin.avilable.products");
    } else if (*providerType == rawValue(FinishingProductType::Package)) {
        showPackagesArea("fin.avilable.packages");
    } else if (*providerType == rawValue(FinishingProductType::None)) {
        showProviderCost();
    }
}

void FinishingServicesViewController::showPackagesArea(const char* headingKey) {
    if (auto area = packageView.lock()) area->setHidden(false);
    if (auto heading = avilablePackageProductLabel.lock()) heading->setText(localized(headingKey));
    if (auto costArea = totalProviderCostView.lock()) costArea->setHidden(true);
}

void FinishingServicesViewController::showProviderCost() {
    if (auto area = packageView.lock()) {
        area->setHidden(true);
        CGRect collapsed = area->frame();
        collapsed.size.height = 0;
        area->setFrame(collapsed);
    }
    if (auto costArea = totalProviderCostView.lock()) costArea->setHidden(false);
    if (auto cost = totalProviderCostLabel.lock())
        cost->setText(providerCostText(totalProviderCost.value_or(0), L102Language::currentAppleLanguage()));
}

std::string FinishingServicesViewController::providerCostText(double cost, const std::string& language) {
    const std::string grouped = NumberText::groupedWhole(cost);
    return language == "en" ? grouped : NumberText::arabicDigits(grouped);
}

void FinishingServicesViewController::checkOutPressed(bool) {}

void FinishingServicesViewController::sendBtnPressed(UIButton&) {}

void FinishingServicesViewController::updateIndexScroll() {
    print("SELECTED INDEXPATH: updateIndexScroll ", selectedCell.row());
    if (auto plans = installmentCV.lock()) {
        plans->scrollToItem(IndexPath::forItem(selectedCell.row(), 0), UICollectionViewScrollPosition::right, true);
        plans->reloadData();
    }
    updateAdminFees();
}

void FinishingServicesViewController::updatePackageIndexScroll() {
    if (auto packages = packagesCV.lock()) {
        packages->scrollToItem(IndexPath::forItem(packageSelectedCell.row(), 0), UICollectionViewScrollPosition::right,
                               true);
        packages->reloadData();
    }
}

void FinishingServicesViewController::textChanged() {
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

void FinishingServicesViewController::downPaymenttextChanged() {
    auto downPayment = downPaymentTextField.lock();
    downpaymentValue = NumberText::typedAmount(downPayment ? downPayment->text() : "");
    updateAdminFees();
    reloadPlans();
}

void FinishingServicesViewController::updateAdminFees() {
    SelectedPlanFee::update(adminFeesLbl.lock(), totalCostVal, downpaymentValue, installmentPlans, selectedCell.row());
}

void FinishingServicesViewController::reloadPlans() {
    if (auto plans = installmentCV.lock()) plans->reloadData();
}

const FinishingPackages* FinishingServicesViewController::packageAt(int row) const {
    if (!packagesCVData || row < 0 || static_cast<std::size_t>(row) >= packagesCVData->size()) return nullptr;
    return &(*packagesCVData)[static_cast<std::size_t>(row)];
}

void FinishingServicesViewController::packageMoreDetialsClicked(UIButton& sender) {
    const FinishingPackages* package = packageAt(sender.tag());
    if (!package) return;
    auto details = std::make_shared<PackageDetialsVC>();
    PackageDetialsConfigurator().configure(details, package->id);
    pushOnNavigation(shared_from_this(), details);
}

int FinishingServicesViewController::numberOfItemsInSection(UICollectionView& collectionView, int) {
    if (&collectionView == packagesCV.lock().get())
        return packagesCVData ? static_cast<int>(packagesCVData->size()) : 0;
    return installmentPlans ? static_cast<int>(installmentPlans->size()) : 0;
}

std::shared_ptr<UICollectionViewCell> FinishingServicesViewController::cellForItemAt(UICollectionView& collectionView,
                                                                                     const IndexPath& indexPath) {
    if (&collectionView == packagesCV.lock().get()) {
        auto cell = std::dynamic_pointer_cast<PackagesCell>(
            collectionView.dequeueReusableCell(PackagesCell::cellIdentifier, indexPath));
        if (!cell) return std::make_shared<UICollectionViewCell>();
        if (const FinishingPackages* package = packageAt(indexPath.row())) {
            cell->hideSkeletonView();
            cell->configureCell(*package);
            if (auto more = cell->moreBtnOutlet.lock()) {
                more->addTarget(sharedOwner(), packageMoreAction, UIControlEvents::touchUpInside);
                more->setTag(indexPath.row());
            }
            cell->selected(indexPath == packageSelectedCell);
        }
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<SubCatCollectionCell>(
        collectionView.dequeueReusableCell(SubCatCollectionCell::cellIdentifier, indexPath));
    if (!cell) return std::make_shared<UICollectionViewCell>();
    const auto row = static_cast<std::size_t>(indexPath.row());
    if (installmentPlans && row < installmentPlans->size())
        cell->configureCellNEW(totalCostVal, downpaymentValue, (*installmentPlans)[row]);
    cell->selected(indexPath == selectedCell);
    return cell;
}

std::optional<UIEdgeInsets> FinishingServicesViewController::insetForSectionAt(UICollectionView&, UICollectionViewLayout&,
                                                                               int) {
    return UIEdgeInsets{0, 0, 0, 0};
}

void FinishingServicesViewController::didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    if (&collectionView == packagesCV.lock().get()) {
        auto cell = std::dynamic_pointer_cast<PackagesCell>(collectionView.cellForItem(indexPath));
        if (!cell) return;
        packageSelectedCell = indexPath;
        cell->selected(true);
        updatePackageIndexScroll();
        return;
    }
    auto cell = std::dynamic_pointer_cast<SubCatCollectionCell>(collectionView.cellForItem(indexPath));
    if (!cell) return;
    selectedCell = indexPath;
    cell->selected(true);
    updateIndexScroll();
}

}  // namespace quil
