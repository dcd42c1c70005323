/*
 * Routes the data-source and delegate calls of two collections. The packages collection gets
 * PackagesCell items built from the derived tab's packageCount and packageItem. Any other
 * collection falls through to PlanCalculatorTab's plan handling. The constructor registers the
 * cell class and binds the packages outlet and the more-details action name that the cells send.
 */
#include "quil/instalments/plans/PackagesTab.h"

#include "quil/instalments/plans/PackagesCell.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"

namespace quil {

namespace {

// The same string is declared as the tab's action and set as each more button's action, so the two
// stay matched.
constexpr const char* moreDetailsAction = "packageMoreDetialsClicked";

}  // namespace

PackagesTab::PackagesTab(const std::string& layoutName) : PlanCalculatorTab(layoutName) {
    PackagesCell::registerWithLoader();
    declareOutlet("packagesCV", packagesCV);
    declareAction(moreDetailsAction, [this](const std::shared_ptr<UIView>& sender) {
        // A sender of any class but UIButton is ignored; the button's tag gives the handler the
        // row.
        if (auto button = std::dynamic_pointer_cast<UIButton>(sender)) packageMoreDetialsClicked(*button);
    });
}

void PackagesTab::registerCells() {
    registerPlanCell();
    if (auto packages = packagesCV.lock()) PackagesCell::registerIn(*packages);
}

bool PackagesTab::isPackagesView(const UICollectionView& collectionView) const {
    // Compared by identity: with packagesCV gone, lock gives null, nothing matches, and every call
    // goes to the plans.
    return &collectionView == packagesCV.lock().get();
}

int PackagesTab::numberOfItemsInSection(UICollectionView& collectionView, int) {
    if (isPackagesView(collectionView)) return packageCount();
    return installmentPlans ? static_cast<int>(installmentPlans->size()) : 0;
}

std::shared_ptr<UICollectionViewCell> PackagesTab::cellForItemAt(UICollectionView& collectionView,
                                                                 const IndexPath& indexPath) {
    if (!isPackagesView(collectionView)) return planCell(collectionView, indexPath);
    // Only the item at packageSelectedCell is marked; every other reused cell is explicitly
    // unmarked.
    return PackagesCell::item(collectionView, indexPath, packageItem(indexPath.row()), sharedOwner(), moreDetailsAction,
                              indexPath == packageSelectedCell);
}

void PackagesTab::didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    if (!isPackagesView(collectionView)) {
        selectPlan(collectionView, indexPath);
        return;
    }
    auto cell = PackagesCell::shownAt(collectionView, indexPath);
    // A tap on a cell that is not shown leaves packageSelectedCell unchanged.
    if (!cell) return;
    packageSelectedCell = indexPath;
    cell->selected(true);
    updatePackageIndexScroll();
}

}  // namespace quil
