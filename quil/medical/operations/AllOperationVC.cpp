/*
 * The operations list screen binds its outlets and the button action by name and builds its module
 * when the view loads. It serves rows to PagedTable through listedRows and fillRow. The presenter
 * calls back initalSetup, which registers the row layout under the same name that is used as the
 * reuse identifier. Prefetching only logs the index paths it is given.
 */
#include "quil/medical/operations/AllOperationVC.h"

#include "quil/medical/EmptyState.h"
#include "quil/medical/operations/AllOperationConfigurator.h"
#include "resources/FrameworkBundle.h"

#include "platform/foundation/Console.h"

#include <string>

namespace quil {

namespace {

// The rows as the platform prints them: "[[0, 10], [0, 11]]".
std::string describe(const std::vector<IndexPath>& indexPaths) {
    std::string text = "[";
    for (const IndexPath& indexPath : indexPaths) {
        // A separator goes before every entry except the first; until the first entry is added,
        // text is just "[".
        if (text.size() > 1) text += ", ";
        text += "[" + std::to_string(indexPath.section) + ", " + std::to_string(indexPath.row()) + "]";
    }
    return text + "]";
}

}  // namespace

// Keeps the platform's default presentation style: a host pushes it.
AllOperationVC::AllOperationVC() : UIViewController("AllOperationVC", frameworkBundle()) {
    AllOperationCell::registerWithLoader();
    declareOutlet("allOperationsTableView", allOperationsTableView_);
    declareOutlet("totalResultCountLbl", totalResultCountLbl_);
    declareOutlet("containerView", containerView_);
    declareAction("medicalClicked", [this](const std::shared_ptr<UIView>& sender) { medicalClicked(sender); });
}

std::shared_ptr<AllOperationVC> AllOperationVC::fromCoder() { fatalInitCoder(); }

void AllOperationVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Configuration happens here and not in the constructor because shared_from_this needs the
    // screen to be owned by a shared_ptr already.
    AllOperationConfigurator().configure(std::static_pointer_cast<AllOperationVC>(shared_from_this()));
    // The presenter then calls initalSetup back and asks for the first page.
    if (presenter) presenter->viewDidLoad();
}

void AllOperationVC::initalSetup() { registerCell(); }

void AllOperationVC::registerCell() {
    // The layout file, the registered class and the reuse identifier all use "AllOperationCell",
    // which is the value of cellName.
    if (auto table = allOperationsTableView()) table->registerNib("AllOperationCell", frameworkBundle(), "AllOperationCell");
}

void AllOperationVC::showHideEmptyView() {
    EmptyState::showFor(tableData, allOperationsTableView(), containerView());
}

void AllOperationVC::medicalClicked(const std::shared_ptr<UIView>&) {}

void AllOperationVC::prefetchRowsAt(UITableView&, const std::vector<IndexPath>& indexPaths) {
    print(describe(indexPaths));
}

std::optional<int> AllOperationVC::listedRows() const {
    // nullopt tells PagedTable that there is no presenter yet.
    if (!presenter) return std::nullopt;
    return presenter->serviceCount();
}

// Filled while the presenter holds operations; the row keeps its touches off either way.
void AllOperationVC::fillRow(AllOperationCell& cell, int row) {
    if (presenter && presenter->serviceCount() != 0) presenter->configureCell(cell, row);
}

}  // namespace quil
