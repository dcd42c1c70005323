/*
 * The cart screen's controller. Its constructor binds outlets and actions by name for the layout
 * file. On view load it assembles its module and starts the presenter. It feeds the table from the
 * presenter, showing placeholderRows skeleton rows while the count has no value. The refresh
 * spinner is stopped when the presenter reports back through reloadList() or showError().
 */
#include "quil/instalments/cart/CartListVC.h"

#include "platform/foundation/Console.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "quil/core/localization/Localized.h"
#include "quil/instalments/cart/CartListConfigurator.h"
#include "quil/instalments/cart/CartTableViewCell.h"
#include "resources/FrameworkBundle.h"

namespace quil {

CartListVC::CartListVC()
    : UIViewController("CartListVC", frameworkBundle()), refreshControl(std::make_shared<UIRefreshControl>()) {
    // Only the first call actually registers the class, so every new screen can call this.
    CartTableViewCell::registerWithLoader();
    declareOutlet("containerView", containerView);
    declareOutlet("requestsTableView", requestsTableView);
    declareOutlet("referalView", referalView);
    // "refresh" is also the action name that pullToRefresh() gives the refresh control as its
    // target.
    declareAction("refresh", [this](const std::shared_ptr<UIView>&) { refresh(); });
    declareAction("checkOutCartBtnPressed", [this](const std::shared_ptr<UIView>& sender) {
        // A sender that is not a UIButton arrives here as null.
        checkOutCartBtnPressed(std::dynamic_pointer_cast<UIButton>(sender));
    });
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<CartListVC> CartListVC::fromCoder() { UIViewController::fatalInitCoder(); }

void CartListVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Done here rather than in the constructor because shared_from_this() needs the screen to be
    // owned by a shared_ptr already.
    CartListConfigurator().configure(std::static_pointer_cast<CartListVC>(shared_from_this()));
    if (presenter) presenter->viewDidLoad();
}

void CartListVC::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // initalSetup() also runs from initUI(), which the presenter calls during viewDidLoad.
    initalSetup();
}

void CartListVC::initUI() { initalSetup(); }

void CartListVC::showError(const CustomError&) {
    print("error");
    refreshControl->endRefreshing();
}

void CartListVC::reloadList() {
    refreshControl->endRefreshing();
    if (auto table = requestsTableView.lock()) table->reloadData();
}

void CartListVC::initalSetup() {
    // Hides the empty-state container. Of the code here, only showHideEmptyView() reveals it
    // again.
    if (auto container = containerView.lock()) container->setHidden(true);
    registerCell();
    pullToRefresh();
}

void CartListVC::registerCell() {
    if (auto table = requestsTableView.lock()) table->registerNib(cellRef, frameworkBundle(), cellRef);
}

void CartListVC::pullToRefresh() {
    refreshControl->setAttributedTitle(localized("Pull.to.refresh"));
    refreshControl->addTarget(std::static_pointer_cast<CartListVC>(shared_from_this()), "refresh",
                              UIControlEvents::valueChanged);
    // If the table outlet is gone, the control is configured but never attached.
    if (auto table = requestsTableView.lock()) table->addSubview(refreshControl);
}

void CartListVC::refresh() {
    // The spinner ends with the reply (reloadList or showError).
    if (presenter) {
        presenter->refresh();
    } else {
        refreshControl->endRefreshing();
    }
}

void CartListVC::showHideEmptyView(int val) {
    auto table = requestsTableView.lock();
    auto container = containerView.lock();
    // Only 0 shows the empty state. Any other value, negative included, shows and reloads the
    // table.
    if (val == 0) {
        if (table) table->setHidden(true);
        if (container) container->setHidden(false);
        return;
    }
    if (table) {
        table->setHidden(false);
        table->reloadData();
    }
    if (container) container->setHidden(true);
}

void CartListVC::checkOutCartBtnPressed(const std::shared_ptr<UIButton>&) {}

int CartListVC::numberOfRowsInSection(UITableView&, int) {
    std::optional<int> count = presenter ? presenter->cartsCount() : std::nullopt;
    // With no presenter or no loaded cart this returns placeholderRows (3). A loaded empty cart
    // returns 0.
    return count.value_or(placeholderRows);
}

std::shared_ptr<UITableViewCell> CartListVC::cellForRowAt(UITableView& tableView, const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CartTableViewCell>(tableView.dequeueReusableCell(cellRef, indexPath));
    // A dequeued cell of any other class is replaced by a blank plain cell.
    if (!cell) return std::make_shared<UITableViewCell>();
    // While the count has no value, the cell keeps its skeleton and is left unfilled.
    if (presenter && presenter->cartsCount()) {
        cell->hideSkeletonView();
        presenter->configureCell(*cell, indexPath.row());
    }
    return cell;
}

void CartListVC::didSelectRowAt(UITableView&, const IndexPath&) {}

}  // namespace quil
