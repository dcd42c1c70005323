/*
 * Runs the wedding services tab. The constructor binds the layout's outlets and actions, and
 * viewDidLoad builds the constraints, picks the mode and asks for the wedding plans. The mode is
 * kept in `isPackageSelected` and in the two height constraints. Every change of mode, typed
 * amount or chosen package ends in updateCollectionValues, which sets `totalCostVal` and bounds
 * the down payment. The branch drop-down holds the names, and `branchIds` holds their ids in the
 * same order.
 */
#include "quil/wedding/services-tab/WeddingServiceViewController.h"

#include "quil/core/NumberText.h"
#include "quil/core/enums/InstallmentLoockUpTypeEnum.h"
#include "quil/core/localization/Localized.h"
#include "quil/ui/DropDownStyle.h"
#include "quil/ui/ViewControllerNavigation.h"
#include "quil/ui/ViewDesignable.h"
#include "quil/wedding/package-details/WeddingPackageDetailsVC.h"
#include "quil/wedding/package-details/WeddingPackageDetialsConfigurator.h"
#include "resources/FrameworkBundle.h"

#include "platform/foundation/Console.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/widgets/DLRadioButton.h"
#include "platform/widgets/DropDown.h"
#include "platform/widgets/FormTextField.h"
#include "platform/widgets/Loaf.h"

namespace quil {

namespace {

// The selector name shared by declareAction and the text fields' addTarget; both must use the same
// string.
constexpr const char* textChangedAction = "textChanged";
// What the amount or the number of invitees may not be, as typed.
constexpr const char* refusedNumber = "0";

}  // namespace

WeddingServiceViewController::WeddingServiceViewController()
    : PackagesTab("WeddingServiceViewController"), branchDropDown(std::make_shared<DropDown>()) {
    // These names must match the layout file's, and the code below locks each outlet and skips it
    // when it is empty.
    declareOutlet("packageView", packageView);
    declareOutlet("SetYourOwnView", SetYourOwnView);
    declareOutlet("branchView", branchView);
    declareOutlet("branchTextField", branchTextField);
    declareOutlet("setYourOwnOutlet", setYourOwnOutlet);
    declareOutlet("choosePackageOutlet", choosePackageOutlet);
    declareOutlet("choosePackageTitleLbl", choosePackageTitleLbl);
    declareOutlet("chooseUrPackageSubtitleLbl", chooseUrPackageSubtitleLbl);
    declareOutlet("amountTxt", amountTxt);
    declareOutlet("numberOfInvitesTxt", numberOfInvitesTxt);
    declareOutlet("errorLbl", errorLbl);
    declareAction(textChangedAction, [this](const std::shared_ptr<UIView>&) { textChanged(); });
    declareAction("switcherBtnPressed", [this](const std::shared_ptr<UIView>& sender) {
        // Only a DLRadioButton sender reaches switcherBtnPressed; any other sender is ignored.
        if (auto button = std::dynamic_pointer_cast<DLRadioButton>(sender)) switcherBtnPressed(*button);
    });
    declareAction("branchAction", [this](const std::shared_ptr<UIView>& sender) {
        // Null senders are dropped, since the handlers take references.
        if (sender) branchAction(*sender);
    });
    declareAction("addToCardPressed", [this](const std::shared_ptr<UIView>& sender) {
        if (sender) addToCardPressed(*sender);
    });
}

std::shared_ptr<WeddingServiceViewController> WeddingServiceViewController::fromCoder() { fatalInitCoder(); }

void WeddingServiceViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // connectLayout must come before initSetup, which sets the constraints it creates. The plan
    // request then goes out with the Wedding lookup type.
    connectLayout();
    initSetup();
    requestPlans(rawValue(InstallmentLoockUpTypeEnum::Wedding));
    // Reloaded last so the cells show the packages and the mode that initSetup has just set.
    if (auto packages = packagesCV.lock()) packages->reloadData();
}

void WeddingServiceViewController::connectLayout() {
    if (auto packageChoice = choosePackageOutlet.lock())
        packageChoice->setOtherButtons({setYourOwnOutlet.lock()});
    using Attribute = NSLayoutConstraint::Attribute;
    // A view that is already gone counts as a height of 0.
    const auto height = [](const auto& weakView) {
        auto view = weakView.lock();
        return view ? view->frame().height() : 0;
    };
    // Each height constraint starts at its view's current height, and setViews then switches it
    // between the fixed height and 0.
    packagesViewHeightConst =
        std::make_shared<NSLayoutConstraint>(packageView.lock(), Attribute::height, height(packageView));
    setYourOwnViewHeightConst =
        std::make_shared<NSLayoutConstraint>(SetYourOwnView.lock(), Attribute::height, height(SetYourOwnView));
    // Spacing constraints of 4 that initSetup drops to 0 when there are no packages.
    chooseUrPackageSubTConst = std::make_shared<NSLayoutConstraint>(chooseUrPackageSubtitleLbl.lock(),
                                                                    Attribute::spacing, 4);
    choosePackageOutletConst =
        std::make_shared<NSLayoutConstraint>(choosePackageOutlet.lock(), Attribute::spacing, 4);
}

void WeddingServiceViewController::initSetup() {
    auto downPayment = downPaymentTextField.lock();
    // Own-budget mode applies only when a package list is present and empty. An absent list, as in
    // a tab made before the reply, leads to package mode.
    if (packagesCVData && packagesCVData->empty()) {
        if (auto ownBudget = setYourOwnOutlet.lock()) ownBudget->setSelected(true);
        if (auto subtitle = chooseUrPackageSubtitleLbl.lock()) subtitle->setHidden(true);
        if (auto packageChoice = choosePackageOutlet.lock()) packageChoice->setHidden(true);
        setViews(false, true);
        // Zeroing the spacing closes the gaps left by the hidden subtitle and the hidden choice
        // button.
        chooseUrPackageSubTConst->setConstant(0);
        choosePackageOutletConst->setConstant(0);
        if (downPayment) downPayment->setEnabled(false);
    } else {
        setViews(true, false);
        if (auto packageChoice = choosePackageOutlet.lock()) packageChoice->setSelected(true);
        if (downPayment) downPayment->setEnabled(true);
    }
    registerCell();
    branchDropDownInit();
    for (const auto& field : {amountTxt.lock(), numberOfInvitesTxt.lock()})
        if (field) field->addTarget(sharedOwner(), textChangedAction, UIControlEvents::editingChanged);
    connectDownPayment();
    setText();
}

void WeddingServiceViewController::registerCell() { registerCells(); }

void WeddingServiceViewController::setText() {
    if (!type || *type == WeddingDetailsType::NONE) return;
    // Any type other than Package and NONE uses the product texts.
    const bool package = *type == WeddingDetailsType::Package;
    if (auto choice = choosePackageOutlet.lock())
        choice->setTitle(localized(package ? "wed.cat.choose.your.package" : "wed.cat.choose.your.product"),
                         UIControlState::normal);
    if (auto heading = choosePackageTitleLbl.lock())
        heading->setText(
            localized(package ? "wed.cat.choose.your.package.details" : "wed.cat.choose.your.product.details"));
}

void WeddingServiceViewController::setViews(bool ShowPackageView, bool ShowYourOwnView) {
    if (auto view = packageView.lock()) view->setHidden(!ShowPackageView);
    if (auto view = SetYourOwnView.lock()) view->setHidden(!ShowYourOwnView);
    // Recorded before updateCollectionValues, which reads it to choose where the total comes from.
    isPackageSelected = ShowPackageView;
    // In package mode the heights are 150 and 0; in own-budget mode they are 0 and 143.
    packagesViewHeightConst->setConstant(ShowPackageView ? packagesViewHeight : 0);
    setYourOwnViewHeightConst->setConstant(ShowYourOwnView ? setYourOwnViewHeight : 0);
    updateCollectionValues();
}

PackageItem WeddingServiceViewController::packageItemOf(const WeddingPackages& package) {
    return {package.title, package.subtitle, package.price, localized("operation.egp"),
            PackageItem::PriceShown::inCurrency};
}

int WeddingServiceViewController::packageCount() const { return countOf(packagesCVData); }

std::optional<PackageItem> WeddingServiceViewController::packageItem(int item) const {
    return itemIn(packagesCVData, item, &packageItemOf);
}

// Null when no package is at `item`, so callers check before use.
const WeddingPackages* WeddingServiceViewController::packageAt(int item) const {
    return packageIn(packagesCVData, item);
}

void WeddingServiceViewController::updateCollectionValues() {
    if (isPackageSelected) {
        // No package at the chosen item (an empty or absent list) is a total of 0.
        const WeddingPackages* package = packageAt(packageSelectedCell.item);
        totalCostVal = package ? package->price : 0;
    } else {
        auto amount = amountTxt.lock();
        // The own-budget total is parsed from the typed amount, and a field that is gone counts as
        // empty text.
        totalCostVal = NumberText::typedAmount(amount ? amount->text() : "");
    }
    // The down payment's bounds follow the new total; a package priced 10000, for example, allows
    // at most 8000.
    boundDownPayment();
}

void WeddingServiceViewController::switcherBtnPressed(DLRadioButton& sender) {
    auto downPayment = downPaymentTextField.lock();
    // A tag other than 0 or 1 changes nothing but still refreshes the fee.
    if (sender.tag() == packageChoiceTag) {
        setViews(true, false);
        if (downPayment) downPayment->setEnabled(true);
    } else if (sender.tag() == ownBudgetChoiceTag) {
        setViews(false, true);
        if (downPayment) downPayment->setEnabled(false);
    }
    updateAdminFees();
}

void WeddingServiceViewController::addToCardPressed(UIView&) {}

void WeddingServiceViewController::branchDropDownInit() {
    branchDropDown->setAnchorView(branchView.lock());
    dropDownStyle(*branchDropDown);
    std::vector<std::string> names;
    for (const auto& branch : branches.value_or(std::vector<ServiceBranch>{})) {
        // Branches missing an id or a name are skipped for both lists together, so the drop-down's
        // names and `branchIds` stay index-aligned.
        if (!branch.id || !branch.name) continue;
        // A repeated id keeps only the last name in branchDict, but it still gets its own entry in
        // the list.
        branchDict[*branch.id] = *branch.name;
        names.push_back(*branch.name);
        branchIds.push_back(*branch.id);
    }
    branchDropDown->setDataSource(std::move(names));
}

void WeddingServiceViewController::branchAction(UIView&) {
    branchDropDown->show();
    std::weak_ptr<WeddingServiceViewController> weakSelf =
        std::static_pointer_cast<WeddingServiceViewController>(shared_from_this());
    // The handler is replaced on each opening. It holds the tab weakly because the tab owns the
    // drop-down.
    branchDropDown->selectionAction = [weakSelf](int index, const std::string& item) {
        auto self = weakSelf.lock();
        if (!self) return;
        print("Selected item: " + item + " at index: " + std::to_string(index));
        // The entry's id by its index: two branches of one name keep their own ids.
        if (index < 0 || static_cast<std::size_t>(index) >= self->branchIds.size()) return;
        self->branchIndex = index;
        const std::string& id = self->branchIds[static_cast<std::size_t>(index)];
        print("ID==>>>", id);
        self->selectedBranchId = id;
        if (auto field = self->branchTextField.lock()) field->setText(item);
    };
}

void WeddingServiceViewController::textChanged() {
    auto amount = amountTxt.lock();
    auto invitees = numberOfInvitesTxt.lock();
    auto downPayment = downPaymentTextField.lock();
    // Only the exact text "0" is refused, so "00" or "0.5" go on to the total.
    if (amount && amount->text() == refusedNumber) {
        showToast("wedding.budget.invalid");
        amount->setText("");
        clearAmounts();
    } else if (invitees && invitees->text() == refusedNumber) {
        showToast("wedding.number.of.invites.invalid");
        invitees->setText("");
        // Refusing an invitee count leaves the total as it was.
        if (downPayment) downPayment->setEnabled(true);
    } else {
        if (downPayment) downPayment->setEnabled(true);
        updateCollectionValues();
    }
    // The fee is refreshed on every path, including after refused input.
    updateAdminFees();
}

void WeddingServiceViewController::updatePackageIndexScroll() {
    if (auto packages = packagesCV.lock())
        packages->scrollToItem(IndexPath::forItem(packageSelectedCell.item, 0), UICollectionViewScrollPosition::right,
                               true);
    updateCollectionValues();
    // The fee follows the new total at once, not at the next edit.
    updateAdminFees();
    // Reloaded after the total so the cells redraw with the new selection.
    if (auto packages = packagesCV.lock()) packages->reloadData();
}

void WeddingServiceViewController::packageMoreDetialsClicked(UIButton& sender) {
    auto details = std::make_shared<WeddingPackageDetailsVC>();
    // The button's tag is the package's item index, and an index with no package opens nothing.
    const WeddingPackages* package = packageAt(sender.tag());
    if (!package) return;
    // The details screen gets the package's id before it is pushed.
    WeddingPackageDetialsConfigurator().configure(details, package->id);
    pushOnNavigation(shared_from_this(), details);
}

void WeddingServiceViewController::showToast(const std::string& key) {
    // An error-styled toast at the bottom, shown over this tab.
    Loaf(localized(key), Loaf::State::error, Loaf::Location::bottom, Loaf::Direction::vertical,
         Loaf::Direction::vertical, shared_from_this())
        .show(Loaf::Duration::average);
}

}  // namespace quil
