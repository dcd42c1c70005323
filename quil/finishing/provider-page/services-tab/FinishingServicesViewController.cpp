/*
 * Builds the finishing services tab. Outlets and actions are declared at construction. Loading the
 * view makes the packages area's height constraint, sets up the cells and fields, picks the area
 * by product type and asks for the finishing instalment plans. The packages reach PackagesTab
 * through the count and item hooks over packagesCVData.
 */
#include "quil/finishing/provider-page/services-tab/FinishingServicesViewController.h"

#include "quil/core/NumberText.h"
#include "quil/core/enums/InstallmentLoockUpTypeEnum.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/Localized.h"
#include "quil/finishing/provider-page/FinishingProductType.h"
#include "quil/instalments/package-details/PackageDetialsConfigurator.h"
#include "quil/instalments/package-details/PackageDetialsVC.h"
#include "quil/ui/TextFieldDesignable.h"
#include "quil/ui/ViewControllerNavigation.h"

#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"
#include "platform/widgets/FormTextField.h"

namespace quil {

namespace {

// One name is used both to declare the action and to target it from the total field; if the two
// differ, edits reach nothing.
constexpr const char* textChangedAction = "textChanged";

}  // namespace

FinishingServicesViewController::FinishingServicesViewController()
    : PackagesTab("FinishingServicesViewController") {
    declareOutlet("totalAmountTxt", totalAmountTxt);
    declareOutlet("packageView", packageView);
    declareOutlet("avilablePackageProductLabel", avilablePackageProductLabel);
    declareOutlet("totalProviderCostView", totalProviderCostView);
    declareOutlet("totalProviderCostLabel", totalProviderCostLabel);
    declareOutlet("errorLbl", errorLbl);
    declareAction(textChangedAction, [this](const std::shared_ptr<UIView>&) { textChanged(); });
    declareAction("sendBtnPressed", [this](const std::shared_ptr<UIView>& sender) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(sender)) sendBtnPressed(*button);
    });
}

std::shared_ptr<FinishingServicesViewController> FinishingServicesViewController::fromCoder() { fatalInitCoder(); }

void FinishingServicesViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // What the layout file cannot say: the packages area's height constraint.
    auto area = packageView.lock();
    // Starts at the area's laid-out height, or 0 without the outlet. It must exist before
    // initialSetup, which can reach showProviderCost, and that call dereferences it.
    heightPackageView = std::make_shared<NSLayoutConstraint>(area, NSLayoutConstraint::Attribute::height,
                                                             area ? area->frame().height() : 0);
    initialSetup();
    // Asks for the plans of the finishing lookup type, only after the fields are wired above.
    requestPlans(rawValue(InstallmentLoockUpTypeEnum::Finishing));
}

void FinishingServicesViewController::initialSetup() {
    registerCells();
    // The target is the tab's shared owner, so each editingChanged event reaches the textChanged
    // action declared in the constructor.
    if (auto total = totalAmountTxt.lock()) total->addTarget(sharedOwner(), textChangedAction, UIControlEvents::editingChanged);
    connectDownPayment(DownPaymentAtStart::disabled);
    checkProviderType();
}

void FinishingServicesViewController::checkProviderType() {
    if (!providerType) return;
    // Compares the raw int64 with each enum raw value, so a value such as 5 matches nothing.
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
    if (auto area = packageView.lock()) area->setHidden(true);
    if (auto costArea = totalProviderCostView.lock()) costArea->setHidden(false);
    // The height is set to 0 as well as hiding the area, so the hidden area takes no space.
    heightPackageView->setConstant(0);
    if (auto cost = totalProviderCostLabel.lock())
        cost->setText(providerCostText(totalProviderCost.value_or(0), L102Language::currentAppleLanguage()));
}

std::string FinishingServicesViewController::providerCostText(double cost, const std::string& language) {
    const std::string grouped = NumberText::groupedWhole(cost);
    // Only the exact code "en" keeps Western digits; "en-US" or any other code gets the grouped
    // text with its digits converted to Arabic-Indic.
    return language == "en" ? grouped : NumberText::arabicDigits(grouped);
}

void FinishingServicesViewController::checkOutPressed(bool) {}

void FinishingServicesViewController::sendBtnPressed(UIButton&) {}

void FinishingServicesViewController::updatePackageIndexScroll() {
    if (auto packages = packagesCV.lock()) {
        // The selected cell's row becomes the item index in section 0; the scroll is animated, and
        // the reload follows it.
        packages->scrollToItem(IndexPath::forItem(packageSelectedCell.row(), 0), UICollectionViewScrollPosition::right,
                               true);
        packages->reloadData();
    }
}

void FinishingServicesViewController::textChanged() { typedTotalChanged(totalAmountTxt.lock()); }

PackageItem FinishingServicesViewController::packageItemOf(const FinishingPackages& package) {
    // The price is shown per unit: price 150 with pricing type "m²" gives 150 followed directly by
    // "m²", and a missing price counts as 0.
    return {package.name, package.subtitle, package.pricePerMeter.value_or(0), package.pricingType,
            PackageItem::PriceShown::perUnit};
}

int FinishingServicesViewController::packageCount() const { return countOf(packagesCVData); }

std::optional<PackageItem> FinishingServicesViewController::packageItem(int item) const {
    return itemIn(packagesCVData, item, &packageItemOf);
}

const FinishingPackages* FinishingServicesViewController::packageAt(int item) const {
    return packageIn(packagesCVData, item);
}

void FinishingServicesViewController::packageMoreDetialsClicked(UIButton& sender) {
    // The button's tag is the package's index in packagesCVData; a tag with no package there does
    // nothing.
    const FinishingPackages* package = packageAt(sender.tag());
    if (!package) return;
    auto details = std::make_shared<PackageDetialsVC>();
    PackageDetialsConfigurator().configure(details, package->id);
    pushOnNavigation(shared_from_this(), details);
}

}  // namespace quil
