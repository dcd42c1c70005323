#include "quil/car/provider-list/CarProvidersListVC.h"

#include "resources/FrameworkBundle.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/widgets/SkeletonView.h"

namespace quil {

CarProvidersListVC::CarProvidersListVC() : UIViewController("CarProvidersListVC", frameworkBundle()) {
    CarProvidersListCell::registerWithLoader();
    declareOutlet("allProviderTableView", allProviderTableView_);
    declareOutlet("totalResultCountLbl", totalResultCountLbl_);
    declareOutlet("containerView", containerView_);
}

std::shared_ptr<CarProvidersListVC> CarProvidersListVC::fromCoder() { fatalInitCoder(); }

void CarProvidersListVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (auto label = totalResultCountLbl()) showSkeleton(*label);
    if (presenter) presenter->viewDidLoad();
}

void CarProvidersListVC::initalSetup() {
    if (auto container = containerView()) container->setHidden(true);
    if (auto table = allProviderTableView()) {
        table->setEstimatedRowHeight(estimatedRowHeight);
        table->setRowHeight(UITableView::automaticDimension);
    }
    registerCell();
    if (presenter) setTitle(presenter->getCategoryName());
}

void CarProvidersListVC::registerCell() {
    if (auto table = allProviderTableView()) table->registerNib(cellName, frameworkBundle(), cellName);
}

}  // namespace quil
