#include "quil/instalments/plans/PackagesCell.h"

#include "quil/core/PlatformNames.h"
#include "quil/core/NumberText.h"
#include "quil/core/localization/L102Language.h"
#include "quil/core/localization/Localized.h"
#include "quil/finishing/packages/FinishingPackages.h"
#include "quil/instalments/plans/PlanCellColors.h"
#include "quil/ui/ViewDesignable.h"
#include "quil/wedding/packages/WeddingPackages.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"

#include <mutex>

namespace quil {

PackagesCell::PackagesCell() {
    declareOutlet("moreBtnOutlet", moreBtnOutlet);
    declareOutlet("pNameLbl", pNameLbl);
    declareOutlet("pPriceLbl", pPriceLbl);
    declareOutlet("pServiceLbl", pServiceLbl);
    declareOutlet("mainView", mainView);
    declareOutlet("moreInfoView", moreInfoView);
}

void PackagesCell::registerWithLoader() {
    static std::once_flag once;
    std::call_once(once, [] {
        ViewDesignable::registerWithLoader();
        LayoutLoader::registerClass<PackagesCell>("PackagesCell");
    });
}

void PackagesCell::registerIn(UICollectionView& collectionView) {
    registerWithLoader();
    collectionView.registerNib(nibName, frameworkBundle(), cellIdentifier);
}

namespace {

// Fills the dequeued item with `show` when there is a package; see PackagesCell::item.
template <typename Package, typename Show>
std::shared_ptr<UICollectionViewCell> packageItem(UICollectionView& collectionView, const IndexPath& indexPath,
                                                  const Package* package, const std::shared_ptr<ActionTarget>& tab,
                                                  const char* moreAction, bool chosen, Show show) {
    auto cell = std::dynamic_pointer_cast<PackagesCell>(
        collectionView.dequeueReusableCell(PackagesCell::cellIdentifier, indexPath));
    if (!cell) return std::make_shared<UICollectionViewCell>();
    if (!package) return cell;
    cell->hideSkeletonView();
    show(*cell, *package);
    if (auto more = cell->moreBtnOutlet.lock()) {
        more->addTarget(tab, moreAction, UIControlEvents::touchUpInside);
        more->setTag(indexPath.row());
    }
    cell->selected(chosen);
    return cell;
}

}  // namespace

std::shared_ptr<UICollectionViewCell> PackagesCell::item(UICollectionView& collectionView, const IndexPath& indexPath,
                                                         const WeddingPackages* package,
                                                         const std::shared_ptr<ActionTarget>& tab,
                                                         const char* moreAction, bool chosen) {
    return packageItem(collectionView, indexPath, package, tab, moreAction, chosen,
                       [](PackagesCell& cell, const WeddingPackages& shown) { cell.configureWeddingCell(shown); });
}

std::shared_ptr<UICollectionViewCell> PackagesCell::item(UICollectionView& collectionView, const IndexPath& indexPath,
                                                         const FinishingPackages* package,
                                                         const std::shared_ptr<ActionTarget>& tab,
                                                         const char* moreAction, bool chosen) {
    return packageItem(collectionView, indexPath, package, tab, moreAction, chosen,
                       [](PackagesCell& cell, const FinishingPackages& shown) { cell.configureCell(shown); });
}

bool PackagesCell::choose(UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PackagesCell>(collectionView.cellForItem(indexPath));
    if (!cell) return false;
    cell->selected(true);
    return true;
}

void PackagesCell::configureCell(const FinishingPackages& obj) {
    if (auto label = pNameLbl.lock()) label->setText(obj.name);
    if (auto label = pServiceLbl.lock()) label->setText(obj.subtitle);
    const bool english = L102Language::currentAppleLanguage() == "en";
    if (auto label = pPriceLbl.lock())
        label->setText(priceText(obj.pricePerMeter.value_or(0), english) + obj.pricingType);
}

void PackagesCell::configureWeddingCell(const WeddingPackages& obj) {
    if (auto label = pNameLbl.lock()) label->setText(obj.title);
    if (auto label = pPriceLbl.lock()) label->setText(obj.subtitle);
    // The stored language is read once per cell: the price and its separator must agree.
    const bool english = L102Language::currentAppleLanguage() == "en";
    const std::string separator = english ? " " : "";
    if (auto label = pServiceLbl.lock())
        label->setText(priceText(obj.price, english) + separator + localized("operation.egp"));
}

void PackagesCell::selected(bool isSelected) {
    const UIColor nameAndPrice = isSelected ? PlanCellColors::white : PlanCellColors::packageOrange;
    if (auto label = pNameLbl.lock()) label->setTextColor(nameAndPrice);
    if (auto label = pPriceLbl.lock()) label->setTextColor(nameAndPrice);
    if (auto label = pServiceLbl.lock())
        label->setTextColor(isSelected ? PlanCellColors::white : PlanCellColors::packageDarkBlue);
    if (auto panel = mainView.lock())
        panel->setBackgroundColor(isSelected ? PlanCellColors::packageOrange : PlanCellColors::white);
    if (auto button = moreBtnOutlet.lock()) button->setTitleColor(PlanCellColors::white, UIControlState::normal);
    if (auto panel = moreInfoView.lock())
        panel->setBackgroundColor(isSelected ? PlanCellColors::faintWhite : PlanCellColors::lightOrange);
}

std::string PackagesCell::priceText(double amount, bool english) {
    if (english) return NumberText::plainDecimal(amount);
    return NumberText::arabicDigits(NumberText::groupedWhole(amount));
}

}  // namespace quil
