#include "quil/car/provider-list/CarProvidersListVC.h"

#include "quil/car/provider-list/CarProvidersListCell.h"
#include "quil/ui/paging/FooterSpinner.h"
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

void CarProvidersListVC::insertNewRows(const std::vector<IndexPath>& at) {
    if (auto table = allProviderTableView()) table->insertRows(at, UITableViewRowAnimation::automatic);
}

void CarProvidersListVC::success() {
    auto table = allProviderTableView();
    if (table) table->setHidden(false);
    if (auto container = containerView()) container->setHidden(true);
    view()->setUserInteractionEnabled(true);
    if (table) table->reloadData();
}

void CarProvidersListVC::noData() {
    auto table = allProviderTableView();
    if (table) {
        table->setHidden(true);
        table->reloadData();
    }
    if (auto container = containerView()) container->setHidden(false);
    view()->setUserInteractionEnabled(true);
}

void CarProvidersListVC::loadMoreSpinner() {
    if (auto table = allProviderTableView()) showFooterSpinner(*table);
}

void CarProvidersListVC::loadmoreHideSpinner() {
    if (auto table = allProviderTableView()) hideFooterSpinner(*table, *view());
}

void CarProvidersListVC::totalResultCount(const std::string& total) {
    auto label = totalResultCountLbl();
    if (!label) return;
    hideSkeleton(*label);
    label->setText(total);
}

int CarProvidersListVC::numberOfRowsInSection(UITableView&, int) {
    std::optional<int> count = presenter ? presenter->serviceCount() : std::nullopt;
    return count.value_or(placeholderRows);
}

std::shared_ptr<UITableViewCell> CarProvidersListVC::cellForRowAt(UITableView& tableView,
                                                                  const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CarProvidersListCell>(tableView.dequeueReusableCell(cellName, indexPath));
    if (!cell) return std::make_shared<UITableViewCell>();
    // While the list is missing the row stays a placeholder, as loaded.
    if (presenter && presenter->serviceCount()) {
        cell->hideSkeletonView();
        presenter->configureCell(*cell, indexPath.row());
    }
    return cell;
}

std::optional<CGFloat> CarProvidersListVC::heightForRowAt(UITableView&, const IndexPath&) { return rowHeight; }

void CarProvidersListVC::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    if (presenter) presenter->didItemSelected(indexPath.row());
}

void CarProvidersListVC::willDisplayCell(UITableView& tableView, const std::shared_ptr<UITableViewCell>&,
                                         const IndexPath& indexPath) {
    if (indexPath.row() == tableView.numberOfRows(0) - 1 && presenter) presenter->loadMore();
}

}  // namespace quil
