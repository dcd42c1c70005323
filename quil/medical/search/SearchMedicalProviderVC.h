#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/medical/providers/CatMedicalProvider.h"

#include "platform/foundation/Bundle.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The medical search results: the providers its creator gives it in `tableData`, one medical row
// of 150 points each, under the title "Search.Result", with an empty-state view. It has no module,
// sends no request and asks for no further page; a tap on a row does nothing.
//
// No screen of the library opens it. A host creates it with the layout file of its choice (the
// library ships one named "SearchMedicalProviderVC"), sets `tableData`, pushes it and calls
// `showHideEmptyView()`. Until `tableData` is set the table shows ten placeholder rows.
class SearchMedicalProviderVC : public UIViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr int placeholderRows = 10;
    static constexpr CGFloat rowHeight = 150;

    // The screen's layout file `nibName` from `bundle`: it holds the three outlets and names the
    // screen its table's data source and delegate.
    SearchMedicalProviderVC(std::string nibName, std::shared_ptr<Bundle> bundle);

    std::string ownerClassName() const override { return "SearchMedicalProviderVC"; }
    void viewDidLoad() override;

    // Back item without a title, the title, the empty-state view and the count label hidden, the
    // navigation bar shown, the row registered, and the back button.
    virtual void initalSetup();
    // The row layout `cellName` from the host's main bundle when it ships one, else the library's.
    virtual void registerCell();
    // For the creator: the empty-state view when `tableData` holds nothing (the table stays as it
    // is), else the table shown and reloaded and the empty-state view hidden.
    virtual void showHideEmptyView();

    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // Nothing: the screen asks for no further page.
    void willDisplayCell(UITableView& tableView, const std::shared_ptr<UITableViewCell>& cell,
                         const IndexPath& indexPath) override;

    // The bundle a row layout named `name` is taken from: the host's main bundle when it holds
    // one, else the library's own.
    static std::shared_ptr<Bundle> rowLayoutBundle(const std::string& name);

    std::shared_ptr<UILabel> totalResultCountLbl() const { return totalResultCountLbl_.lock(); }
    // Shown when there is nothing to list.
    std::shared_ptr<UIView> containerView() const { return containerView_.lock(); }
    std::shared_ptr<UITableView> searchTableView() const { return searchTableView_.lock(); }

    std::string cellName = "AllMedicalCell";
    std::string cellID = "AllMedicalCellID";
    // Set by the creator; setting it refreshes nothing.
    std::optional<std::vector<CatMedicalProvider>> tableData;
    int catId = 0;
    std::string searchQuery;
    int totalPages = 0;
    int currentPage = 1;

private:
    std::weak_ptr<UILabel> totalResultCountLbl_;
    std::weak_ptr<UIView> containerView_;
    std::weak_ptr<UITableView> searchTableView_;
};

}  // namespace quil
