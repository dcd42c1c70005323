#include "quil/wedding/provider-list/WeddingProvidersListVC.h"

#include "quil/ui/paging/FooterSpinner.h"
#include "quil/wedding/provider-list/WeddingProviderListCell.h"
#include "resources/FrameworkBundle.h"

#include "platform/widgets/SkeletonView.h"

namespace quil {

WeddingProvidersListVC::WeddingProvidersListVC() : UIViewController("WeddingProvidersListVC", frameworkBundle()) {
    WeddingProviderListCell::registerWithLoader();
    declareOutlet("allProviderTableView", allProviderTableView);
    declareOutlet("totalResultCountLbl", totalResultCountLbl);
    declareOutlet("containerView", containerView);
}

std::shared_ptr<WeddingProvidersListVC> WeddingProvidersListVC::fromCoder() { fatalInitCoder(); }

void WeddingProvidersListVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (presenter) presenter->viewDidLoad();
}

void WeddingProvidersListVC::initalSetup() {
    if (auto container = containerView.lock()) container->setHidden(true);
    if (auto label = totalResultCountLbl.lock()) showSkeleton(*label);
    if (auto table = allProviderTableView.lock()) {
        table->setEstimatedRowHeight(estimatedRowHeight);
        table->setRowHeight(UITableView::automaticDimension);
    }
    registerCell();
    setTitle(presenter ? std::optional<std::string>(presenter->getCategoryName()) : std::nullopt);
}

void WeddingProvidersListVC::registerCell() {
    if (auto table = allProviderTableView.lock()) table->registerNib(cellName, frameworkBundle(), cellID);
}

void WeddingProvidersListVC::insertNewRows(const std::vector<IndexPath>& at) {
    if (auto table = allProviderTableView.lock()) table->insertRows(at, UITableViewRowAnimation::automatic);
}

void WeddingProvidersListVC::success() {
    if (auto table = allProviderTableView.lock()) {
        table->setHidden(false);
        table->reloadData();
    }
    if (auto container = containerView.lock()) container->setHidden(true);
    view()->setUserInteractionEnabled(true);
}

void WeddingProvidersListVC::noData() {
    if (auto table = allProviderTableView.lock()) {
        table->reloadData();
        table->setHidden(true);
    }
    if (auto container = containerView.lock()) container->setHidden(false);
    view()->setUserInteractionEnabled(true);
}

void WeddingProvidersListVC::loadmoreHideSpinner() {
    if (auto table = allProviderTableView.lock()) hideFooterSpinner(*table, *view());
}

void WeddingProvidersListVC::loadMoreSpinner() {
    if (auto table = allProviderTableView.lock()) showFooterSpinner(*table);
}

void WeddingProvidersListVC::totalResultCount(const std::string& total) {
    auto label = totalResultCountLbl.lock();
    if (!label) return;
    hideSkeleton(*label);
    label->setText(total);
}

int WeddingProvidersListVC::numberOfRowsInSection(UITableView&, int) {
    if (!presenter) return placeholderRows;
    return presenter->serviceCount().value_or(placeholderRows);
}

std::shared_ptr<UITableViewCell> WeddingProvidersListVC::cellForRowAt(UITableView& tableView,
                                                                      const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<WeddingProviderListCell>(tableView.dequeueReusableCell(cellID, indexPath));
    if (!cell) return std::make_shared<UITableViewCell>();
    // While no list is held the row stays a placeholder, as loaded.
    if (presenter && presenter->serviceCount()) {
        cell->hideSkeletonView();
        presenter->configureCell(*cell, indexPath.row());
    }
    return cell;
}

std::optional<CGFloat> WeddingProvidersListVC::heightForRowAt(UITableView&, const IndexPath&) { return rowHeight; }

void WeddingProvidersListVC::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    if (presenter) presenter->didItemSelected(indexPath.row());
}

void WeddingProvidersListVC::willDisplayCell(UITableView& tableView, const std::shared_ptr<UITableViewCell>&,
                                             const IndexPath& indexPath) {
    if (presenter && indexPath.row() == tableView.numberOfRows(0) - 1) presenter->loadMore();
}

}  // namespace quil
