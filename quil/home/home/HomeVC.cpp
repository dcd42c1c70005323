/*
 * The home screen's table of modules. When the view loads, HomeConfigurator attaches a presenter,
 * and the presenter then gets the load event. After that the table asks the presenter for the row
 * count, for cell contents and for row taps. Until the presenter reports a module count, the table
 * shows placeholderRows skeleton rows that nobody fills.
 */
#include "quil/home/home/HomeVC.h"

#include "quil/home/home/HomeConfigurator.h"
#include "quil/home/home/ProfileTableViewCell.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UITableView.h"

namespace quil {

HomeVC::HomeVC() : UIViewController("HomeVC", frameworkBundle()) {
    // The cell class must be known to the layout loader before the table loads its layout file;
    // the registration runs only once, however many screens are built.
    ProfileTableViewCell::registerWithLoader();
    declareOutlet("homeTableView", homeTableView_);
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

std::shared_ptr<HomeVC> HomeVC::fromCoder() { fatalInitCoder(); }

void HomeVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Configuring must come before the presenter call, because it is what sets `presenter`;
    // shared_from_this needs the screen to be owned by a shared_ptr, as make_shared gives.
    HomeConfigurator().configure(std::static_pointer_cast<HomeVC>(shared_from_this()));
    if (presenter) presenter->viewDidLoad();
}

void HomeVC::initUI() { registerCell(); }

void HomeVC::registerCell() {
    if (auto table = homeTableView()) table->registerNib("ProfileTableViewCell", frameworkBundle(), cellIdentifier);
}

void HomeVC::reload() {
    if (auto table = homeTableView()) table->reloadData();
}

void HomeVC::showError(const CustomError&) {}

int HomeVC::numberOfRowsInSection(UITableView&, int) {
    // For example, no presenter gives 10 rows, a presenter without a list also gives 10, and a
    // list of 3 gives 3.
    if (!presenter) return placeholderRows;
    return presenter->modulesCount().value_or(placeholderRows);
}

std::shared_ptr<UITableViewCell> HomeVC::cellForRowAt(UITableView& tableView, const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ProfileTableViewCell>(tableView.dequeueReusableCell(cellIdentifier, indexPath));
    // A cell of another type becomes a blank cell, so the table still gets one.
    if (!cell) return std::make_shared<UITableViewCell>();
    // While the list is missing the cell stays a placeholder, as loaded.
    if (presenter && presenter->modulesCount()) {
        cell->hideSkeletonView();
        // The skeleton goes first, then the presenter fills the row.
        presenter->configureCell(*cell, indexPath.row());
    }
    return cell;
}

void HomeVC::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    // The row index alone goes on; the presenter decides what it opens.
    if (presenter) presenter->didItemSelected(indexPath.row());
}

}  // namespace quil
