/*
 * The main-categories grid screen. Its constructor registers the cell, binds the grid outlet and
 * the `loadData` action. On load it builds its module and hands the event to the presenter, which
 * calls initUI and pullToRefresh and then requests the list. A pull sends `loadData` to refresh,
 * and the reply ends the pull and reloads the grid. A tapped item goes through the presenter back
 * to clickOnService, which pushes the vertical's screen.
 */
#include "quil/home/services/ServicesVC.h"

#include "quil/car/home/CarCategoryVC.h"
#include "quil/finishing/home/FinishingCategoryVC.h"
#include "quil/home/ScreenPushing.h"
#include "quil/home/categories/CategoriesVC.h"
#include "quil/home/services/ServicesConfigurator.h"
#include "quil/wedding/home/WeddingCategoryVC.h"
#include "resources/FrameworkBundle.h"

#include "platform/foundation/Console.h"
#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UIRefreshControl.h"

namespace quil {

ServicesVC::ServicesVC() : UIViewController("Services", frameworkBundle()) {
    ServicesCell::registerWithLoader();
    declareOutlet("servicesCollectionView", servicesCollectionView_);
    // The action name must match the one pullToRefresh gives the control as its target.
    declareAction("loadData", [this](const std::shared_ptr<UIView>&) { loadData(); });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<ServicesVC> ServicesVC::fromCoder() { fatalInitCoder(); }

void ServicesVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The module must exist before `presenter` is used on the next line.
    ServicesConfigurator().configure(std::static_pointer_cast<ServicesVC>(shared_from_this()));
    if (presenter) presenter->viewDidLoad();
}

void ServicesVC::initUI() { registerCell(); }

void ServicesVC::pullToRefresh() {
    auto collection = servicesCollectionView();
    if (!collection) return;
    // A repeated call removes the old control first, so controls never stack on the grid.
    if (refresher) refresher->removeFromSuperview();
    refresher = std::make_shared<UIRefreshControl>();
    collection->setAlwaysBounceVertical(true);
    // The control sends the "loadData" action declared in the constructor to this screen's shared
    // owner.
    refresher->addTarget(sharedOwner(), "loadData", UIControlEvents::valueChanged);
    collection->addSubview(refresher);
}

void ServicesVC::loadData() {
    if (auto collection = servicesCollectionView())
        if (auto control = collection->refreshControl()) control->beginRefreshing();
    // The grid keeps the current list until the reply replaces it.
    if (presenter) presenter->refresh();
}

void ServicesVC::stopRefresher() {
    // Ends only the control this screen added; with none, nothing happens.
    if (refresher) refresher->endRefreshing();
}

void ServicesVC::reloadCollectionView() { reloadGrid(); }

void ServicesVC::showError(const CustomError&) {}

void ServicesVC::clickOnService(MainCategoriesEnum category) {
    switch (category) {
        // Each category with a vertical pushes that vertical's home screen onto this navigation
        // stack.
        case MainCategoriesEnum::Health: pushNewScreen<CategoriesVC>(*this); break;
        case MainCategoriesEnum::Wedding: pushNewScreen<WeddingCategoryVC>(*this); break;
        case MainCategoriesEnum::Car: pushNewScreen<CarCategoryVC>(*this); break;
        case MainCategoriesEnum::Finishing: pushNewScreen<FinishingCategoryVC>(*this); break;
        // These categories have no screen, so a tap opens nothing.
        case MainCategoriesEnum::Education:
        case MainCategoriesEnum::Insurance:
        case MainCategoriesEnum::GYM:
        case MainCategoriesEnum::Others:
        case MainCategoriesEnum::Travel:
        case MainCategoriesEnum::BillPayment: print(""); break;
    }
}

std::optional<CGSize> ServicesVC::sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout&,
                                                const IndexPath&) {
    // For example, a 320-point-wide grid gives items (320 − 2) / 2 = 159 wide and 160 high, so two
    // fit per line with 2 points between them.
    return CGSize{(collectionView.frame().width() - 2) / 2, itemHeight};
}

void ServicesVC::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    // The presenter maps the row to its category and calls back clickOnService.
    if (presenter) presenter->didItemSelected(indexPath.row());
}

}  // namespace quil
