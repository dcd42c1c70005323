/*
 * Builds and styles the package cell. The constructor binds six outlet names to weak fields, and
 * registration makes the class loadable once and registers its layout with a collection. `item`
 * dequeues a cell, fills it, wires its more button and marks it. `configureCell` and `selected`
 * write only to outlets they can lock, so an outlet the layout did not bind leaves that part
 * unchanged. `priceText` chooses between two number formats using the language that
 * `configureCell` reads.
 */
#include "quil/instalments/plans/PackagesCell.h"

#include "quil/core/PlatformNames.h"
#include "quil/core/NumberText.h"
#include "quil/core/localization/L102Language.h"
#include "quil/instalments/plans/PlanCellColors.h"
#include "quil/ui/ViewDesignable.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UILabel.h"

#include <mutex>

namespace quil {

// The strings are the outlet names the layout binds to these fields; until binding, each field
// locks to null and the methods below skip it.
PackagesCell::PackagesCell() {
    declareOutlet("moreBtnOutlet", moreBtnOutlet);
    declareOutlet("pNameLbl", pNameLbl);
    declareOutlet("pPriceLbl", pPriceLbl);
    declareOutlet("pServiceLbl", pServiceLbl);
    declareOutlet("mainView", mainView);
    declareOutlet("moreInfoView", moreInfoView);
}

void PackagesCell::registerWithLoader() {
    // call_once lets `registerIn` and every PackagesTab constructor call this freely, registering
    // only the first time, across threads too; ViewDesignable goes first because mainView and
    // moreInfoView are of that class.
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

std::shared_ptr<UICollectionViewCell> PackagesCell::item(UICollectionView& collectionView, const IndexPath& indexPath,
                                                         const std::optional<PackageItem>& package,
                                                         const std::shared_ptr<ActionTarget>& tab,
                                                         const char* moreAction, bool chosen) {
    // A dequeued cell of another class casts to null, and a blank UICollectionViewCell is returned
    // so the collection still gets a cell.
    auto cell = std::dynamic_pointer_cast<PackagesCell>(collectionView.dequeueReusableCell(cellIdentifier, indexPath));
    if (!cell) return std::make_shared<UICollectionViewCell>();
    // With no package the dequeued cell is returned without hideSkeletonView or filling, serving
    // as the placeholder.
    if (!package) return cell;
    cell->hideSkeletonView();
    cell->configureCell(*package);
    // The tag carries the row so the tab's handler can tell which package's button was tapped; row
    // 3 gives tag 3.
    if (auto more = cell->moreBtnOutlet.lock()) {
        more->addTarget(tab, moreAction, UIControlEvents::touchUpInside);
        more->setTag(indexPath.row());
    }
    // Marked after filling: configureCell sets texts only, and selected sets every colour.
    cell->selected(chosen);
    return cell;
}

std::shared_ptr<PackagesCell> PackagesCell::shownAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    // cellForItem only returns a cell that is currently shown; null, for an off-screen item or
    // another class, makes didSelectItemAt ignore the tap.
    return std::dynamic_pointer_cast<PackagesCell>(collectionView.cellForItem(indexPath));
}

void PackagesCell::configureCell(const PackageItem& obj) {
    if (auto label = pNameLbl.lock()) label->setText(obj.name);
    // The stored language is read once per cell: the price and its separator must agree.
    const bool english = L102Language::currentAppleLanguage() == "en";
    const std::string price = priceText(obj.price, english);
    // perUnit swaps the two labels: per unit, the price goes in pPriceLbl and the subtitle in
    // pServiceLbl; otherwise the subtitle goes in pPriceLbl and the price in pServiceLbl.
    const bool perUnit = obj.priceShown == PackageItem::PriceShown::perUnit;
    // The space is added only for English text that is not per unit, giving "1500.0" then a space
    // then the unit; per unit, or in another language, price and unit are joined directly.
    const std::string separator = !perUnit && english ? " " : "";
    auto subtitleLabel = perUnit ? pServiceLbl.lock() : pPriceLbl.lock();
    auto priceLabel = perUnit ? pPriceLbl.lock() : pServiceLbl.lock();
    if (subtitleLabel) subtitleLabel->setText(obj.subtitle);
    if (priceLabel) priceLabel->setText(price + separator + obj.unit);
}

void PackagesCell::selected(bool isSelected) {
    // Both states set every colour, so a reused cell never keeps its previous look; the more
    // button's title is white either way.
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
    // English keeps the plain decimal; any other language groups only the whole amount, then turns
    // its digits into Arabic-Indic ones.
    if (english) return NumberText::plainDecimal(amount);
    return NumberText::arabicDigits(NumberText::groupedWhole(amount));
}

}  // namespace quil
