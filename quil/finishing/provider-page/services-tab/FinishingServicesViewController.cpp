#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"

#include "quil/core/NumberText.h"
#include "quil/core/enums/InstallmentLoockUpTypeEnum.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/Localized.h"
#include "quil/finishing/provider-page/FinishingProductType.h"
#include "quil/instalments/package-details/PackageDetialsConfigurator.h"
#include "quil/instalments/package-details/PackageDetialsVC.h"
#include "quil/instalments/plans/PackagesCell.h"
#include "quil/ui/TextFieldDesignable.h"
#include "quil/ui/ViewControllerNavigation.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"
#include "platform/widgets/FormTextField.h"

namespace quil {

namespace {

constexpr const char* textChangedAction = "textChanged";
constexpr const char* packageMoreAction = "packageMoreDetialsClicked";

}  // namespace

FinishingServicesViewController::FinishingServicesViewController()
    : PlanCalculatorTab("FinishingServicesViewController") {
    PackagesCell::registerWithLoader();
    declareOutlet("totalAmountTxt", totalAmountTxt);
    declareOutlet("packagesCV", packagesCV);
    declareOutlet("packageView", packageView);
    declareOutlet("avilablePackageProductLabel", avilablePackageProductLabel);
    declareOutlet("totalProviderCostView", totalProviderCostView);
    declareOutlet("totalProviderCostLabel", totalProviderCostLabel);
    declareOutlet("errorLbl", errorLbl);
    declareAction(textChangedAction, [this](const std::shared_ptr<UIView>&) { textChanged(); });
    declareAction(packageMoreAction, [this](const std::shared_ptr<UIView>& sender) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(sender)) packageMoreDetialsClicked(*button);
    });
    declareAction("sendBtnPressed", [this](const std::shared_ptr<UIView>& sender) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(sender)) sendBtnPressed(*button);
    });
}

std::shared_ptr<FinishingServicesViewController> FinishingServicesViewController::fromCoder() { fatalInitCoder(); }

void FinishingServicesViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    initialSetup();
    requestPlans(rawValue(InstallmentLoockUpTypeEnum::Finishing));
}

void FinishingServicesViewController::initialSetup() {
    registerPlanCell();
    if (auto packages = packagesCV.lock()) PackagesCell::registerIn(*packages);
    if (auto total = totalAmountTxt.lock()) total->addTarget(sharedOwner(), textChangedAction, UIControlEvents::editingChanged);
    if (auto downPayment = downPaymentTextField.lock()) downPayment->setEnabled(false);
    connectDownPayment();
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

void FinishingServicesViewController::updatePackageIndexScroll() {
    if (auto packages = packagesCV.lock()) {
        packages->scrollToItem(IndexPath::forItem(packageSelectedCell.row(), 0), UICollectionViewScrollPosition::right,
                               true);
        packages->reloadData();
    }
}

void FinishingServicesViewController::textChanged() { typedTotalChanged(totalAmountTxt.lock()); }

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
        return PackagesCell::item(collectionView, indexPath, packageAt(indexPath.row()), sharedOwner(), packageMoreAction,
                                  indexPath == packageSelectedCell);
    }
    return planCell(collectionView, indexPath);
}

void FinishingServicesViewController::didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    if (&collectionView == packagesCV.lock().get()) {
        if (!PackagesCell::choose(collectionView, indexPath)) return;
        packageSelectedCell = indexPath;
        updatePackageIndexScroll();
        return;
    }
    selectPlan(collectionView, indexPath);
}

}  // namespace quil
