#include "quil/wedding/provider-list/WeddingProvidersListVC.h"

#include "resources/FrameworkBundle.h"

#include "platform/widgets/SkeletonView.h"

namespace quil {

WeddingProvidersListVC::WeddingProvidersListVC() : UIViewController("WeddingProvidersListVC", frameworkBundle()) {
    WeddingProviderListCell::registerWithLoader();
    declareOutlet("allProviderTableView", allProviderTableView_);
    declareOutlet("totalResultCountLbl", totalResultCountLbl_);
    declareOutlet("containerView", containerView_);
}

std::shared_ptr<WeddingProvidersListVC> WeddingProvidersListVC::fromCoder() { fatalInitCoder(); }

void WeddingProvidersListVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (presenter) presenter->viewDidLoad();
}

void WeddingProvidersListVC::initalSetup() {
    if (auto container = containerView()) container->setHidden(true);
    if (auto label = totalResultCountLbl()) showSkeleton(*label);
    if (auto table = allProviderTableView()) {
        table->setEstimatedRowHeight(estimatedRowHeight);
        table->setRowHeight(UITableView::automaticDimension);
    }
    registerCell();
    setTitle(presenter ? std::optional<std::string>(presenter->getCategoryName()) : std::nullopt);
}

void WeddingProvidersListVC::registerCell() {
    if (auto table = allProviderTableView()) table->registerNib(cellName, frameworkBundle(), cellID);
}

}  // namespace quil
