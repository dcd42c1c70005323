/*
 * Shows a list handed over by its creator. The constructor declares the layout's outlets,
 * viewDidLoad runs the one-time set-up, and the data source and delegate methods read tableData
 * directly, falling back to placeholder rows until it is set. Row layouts are looked up first in
 * the host's main bundle, then in the library's.
 */
#include "quil/medical/search/SearchMedicalProviderVC.h"

#include "quil/core/ElementAt.h"
#include "quil/core/localization/Localized.h"
#include "quil/medical/EmptyState.h"
#include "quil/medical/providers/AllMedicalCell.h"
#include "quil/ui/ViewControllerNavigation.h"
#include "resources/FrameworkBundle.h"

#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationItem.h"

#include <utility>

namespace quil {

namespace {
constexpr const char* layoutsFolder = "layouts/";
constexpr const char* layoutType = "json";
}  // namespace

SearchMedicalProviderVC::SearchMedicalProviderVC(std::string nibName, std::shared_ptr<Bundle> bundle)
    : UIViewController(std::move(nibName), std::move(bundle)) {
    // The row class is registered with the layout loader here, before any row layout is loaded.
    AllMedicalCell::registerWithLoader();
    // These outlet names must match the names in the layout file; the members are weak, so the
    // view hierarchy keeps the views alive.
    declareOutlet("totalResultCountLbl", totalResultCountLbl_);
    declareOutlet("containerView", containerView_);
    declareOutlet("searchTableView", searchTableView_);
}

void SearchMedicalProviderVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    initalSetup();
}

void SearchMedicalProviderVC::initalSetup() {
    navigationItem()->setBackBarButtonItem(
        std::make_shared<UIBarButtonItem>(std::optional<std::string>(""), UIBarButtonItemStyle::plain, nullptr, ""));
    setTitle(localized("Search.Result"));
    if (auto container = containerView()) container->setHidden(true);
    showNavigationBar(*this);
    if (auto label = totalResultCountLbl()) label->setHidden(true);
    registerCell();
    addBack(*this);
}

std::shared_ptr<Bundle> SearchMedicalProviderVC::rowLayoutBundle(const std::string& name) {
    auto main = Bundle::main();
    // Tries "layouts/" plus the name with type "json" first, then the bare name. For
    // "AllMedicalCell" that is "layouts/AllMedicalCell", then "AllMedicalCell".
    if (main && (main->contents(layoutsFolder + name, layoutType) || main->contents(name, layoutType))) return main;
    return frameworkBundle();
}

void SearchMedicalProviderVC::registerCell() {
    // The row is registered under cellName, the same identifier cellForRowAt dequeues with; cellID
    // plays no part here.
    if (auto table = searchTableView()) table->registerNib(cellName, rowLayoutBundle(cellName), cellName);
}

void SearchMedicalProviderVC::showHideEmptyView() {
    EmptyState::showFor(tableData, searchTableView(), containerView());
}

int SearchMedicalProviderVC::numberOfRowsInSection(UITableView&, int) {
    // An unset list gives placeholderRows rows. A list that is set but empty gives zero, leaving
    // the empty state to showHideEmptyView.
    return tableData ? static_cast<int>(tableData->size()) : placeholderRows;
}

// Without a list, or past its end, the row stays a placeholder, as loaded.
std::shared_ptr<UITableViewCell> SearchMedicalProviderVC::cellForRowAt(UITableView& tableView,
                                                                      const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<AllMedicalCell>(tableView.dequeueReusableCell(cellName, indexPath));
    // A dequeued row that is not an AllMedicalCell is replaced by a blank cell and is not
    // configured.
    if (!cell) return std::make_shared<UITableViewCell>();
    // elementAt finds nothing for an unset list or an out-of-range row; only a found provider
    // hides the skeleton.
    if (const auto* provider = elementAt(tableData, indexPath.row())) {
        cell->hideSkeletonView();
        cell->configureCell(*provider);
    }
    return cell;
}

// Every row has the fixed rowHeight, whatever its content.
std::optional<CGFloat> SearchMedicalProviderVC::heightForRowAt(UITableView&, const IndexPath&) { return rowHeight; }

void SearchMedicalProviderVC::willDisplayCell(UITableView&, const std::shared_ptr<UITableViewCell>&,
                                              const IndexPath&) {}

}  // namespace quil
