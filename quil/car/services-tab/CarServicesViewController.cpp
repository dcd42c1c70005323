/*
 * Runs the car services tab. This one view controller is the data source for two collection views:
 * the service tags and the instalment plans. When the view loads it sets up the fields and cells
 * and asks for the car plans. Typing in the total goes through textChanged to the calculator.
 */
#include "quil/car/services-tab/CarServicesViewController.h"

#include "quil/car/services-tab/CarServiceTagCell.h"
#include "quil/core/enums/InstallmentLoockUpTypeEnum.h"
#include "quil/ui/TextFieldDesignable.h"
#include "quil/ui/ViewControllerNavigation.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/widgets/FormTextField.h"
#include "platform/widgets/SkeletonView.h"

namespace quil {

namespace {

// The same action name is used by declareAction and by addTarget, so the two calls must stay in
// step.
constexpr const char* textChangedAction = "textChanged";

}  // namespace

CarServicesViewController::CarServicesViewController() : PlanCalculatorTab("CarServicesViewController") {
    CarServiceTagCell::registerWithLoader();
    declareOutlet("totalAmountTxt", totalAmountTxt);
    declareOutlet("servicesCollectionView", servicesCollectionView);
    declareOutlet("plansPlaceholderView", plansPlaceholderView);
    declareAction(textChangedAction, [this](const std::shared_ptr<UIView>&) { textChanged(); });
    declareAction("sendBtnPressed", [this](const std::shared_ptr<UIView>& sender) {
        // A sender that is not a UIButton is ignored.
        if (auto button = std::dynamic_pointer_cast<UIButton>(sender)) sendBtnPressed(*button);
    });
}

// fatalInitCoder never returns.
std::shared_ptr<CarServicesViewController> CarServicesViewController::fromCoder() { fatalInitCoder(); }

void CarServicesViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    initialSetup();
    // The request uses the Car lookup type, sent as its raw value.
    requestPlans(rawValue(InstallmentLoockUpTypeEnum::Car));
    // The tags are reloaded because services was set before the view loaded.
    if (auto tags = servicesCollectionView.lock()) tags->reloadData();
}

void CarServicesViewController::initialSetup() {
    // The empty back title means the next screen shows a back button without text.
    navigationItem()->setBackBarButtonItem(std::make_shared<UIBarButtonItem>(
        std::optional<std::string>(""), UIBarButtonItemStyle::plain, nullptr, ""));
    registerPlanCell();
    // The nib is registered here, before any call to cellForItemAt tries to dequeue this
    // identifier.
    if (auto tags = servicesCollectionView.lock())
        tags->registerNib(CarServiceTagCell::nibName, frameworkBundle(), CarServiceTagCell::cellIdentifier);
    // editingChanged fires on every keystroke, and each one reaches textChanged.
    if (auto total = totalAmountTxt.lock()) total->addTarget(sharedOwner(), textChangedAction, UIControlEvents::editingChanged);
    // The down payment field stays disabled until a total is typed.
    if (auto downPayment = downPaymentTextField.lock()) downPayment->setEnabled(false);
    connectDownPayment();
    addBack(*this);
    showNavigationBar(*this);
    // The skeleton animates only the plans strip.
    if (auto placeholder = plansPlaceholderView.lock()) showAnimatedSkeleton(*placeholder);
}

void CarServicesViewController::checkOutPressed(bool) {}

void CarServicesViewController::sendBtnPressed(UIButton&) {}

// A null pointer is passed if the total field has gone.
void CarServicesViewController::textChanged() { typedTotalChanged(totalAmountTxt.lock()); }

// isPlansView picks which list to count. An absent list counts as 0 items.
int CarServicesViewController::numberOfItemsInSection(UICollectionView& collectionView, int) {
    if (isPlansView(collectionView)) return installmentPlans ? static_cast<int>(installmentPlans->size()) : 0;
    return services ? static_cast<int>(services->size()) : 0;
}

std::shared_ptr<UICollectionViewCell> CarServicesViewController::cellForItemAt(UICollectionView& collectionView,
                                                                               const IndexPath& indexPath) {
    if (isPlansView(collectionView)) return planCell(collectionView, indexPath);
    auto cell = std::dynamic_pointer_cast<CarServiceTagCell>(
        collectionView.dequeueReusableCell(CarServiceTagCell::cellIdentifier, indexPath));
    // If the dequeue gives a cell of another type, an empty cell is returned instead.
    if (!cell) return std::make_shared<UICollectionViewCell>();
    cell->hideSkeletonView();
    const auto row = static_cast<std::size_t>(indexPath.row());
    // A row that is out of range, or a missing services list, shows "".
    cell->configureCell(services && row < services->size() ? (*services)[row] : "");
    return cell;
}

void CarServicesViewController::didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    // Selecting a tag does nothing.
    if (isPlansView(collectionView)) selectPlan(collectionView, indexPath);
}

}  // namespace quil
