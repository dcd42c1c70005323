#include "quil/finishing/provider-list/FinishingProviderListVC.h"

#include "quil/ui/ViewControllerNavigation.h"
#include "resources/FrameworkBundle.h"

#include "platform/widgets/SkeletonView.h"

namespace quil {

FinishingProviderListVC::FinishingProviderListVC() : UIViewController("FinishingProviderList", frameworkBundle()) {
    FinishingProvidersListCell::registerWithLoader();
    declareOutlet("allProviderTableView", allProviderTableView_);
    declareOutlet("totalResultCountLbl", totalResultCountLbl_);
    declareOutlet("containerView", containerView_);
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<FinishingProviderListVC> FinishingProviderListVC::fromCoder() { fatalInitCoder(); }

void FinishingProviderListVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (auto label = totalResultCountLbl()) showSkeleton(*label);
    if (presenter) presenter->viewDidLoad();
}

void FinishingProviderListVC::initUI() { initalSetup(); }

void FinishingProviderListVC::showError(const CustomError&) {}

void FinishingProviderListVC::reload() {
    if (auto table = allProviderTableView()) table->reloadData();
}

void FinishingProviderListVC::initalSetup() {
    if (auto container = containerView()) container->setHidden(true);
    if (auto table = allProviderTableView()) {
        table->setEstimatedRowHeight(estimatedRowHeight);
        table->setRowHeight(UITableView::automaticDimension);
    }
    registerCell();
    showNavigationBar(*this);
    setTitle(presenter ? std::optional<std::string>(presenter->getCategoryName()) : std::nullopt);
}

void FinishingProviderListVC::registerCell() {
    if (auto table = allProviderTableView()) table->registerNib(cellName, frameworkBundle(), cellID);
}

}  // namespace quil
