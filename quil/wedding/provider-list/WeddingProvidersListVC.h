#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/wedding/provider-list/WeddingProviderListPresenterProtocol.h"
#include "quil/wedding/provider-list/WeddingProviderListViewProtocol.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>

namespace quil {

// The wedding provider list: a result-count label over a table of providers, ten skeleton rows
// until the first page arrives, a footer spinner while a further page loads and a no-data view
// for an empty list. Created and configured by the router that opens it, then pushed.
class WeddingProvidersListVC : public UIViewController,
                               public WeddingProviderListViewProtocol,
                               public UITableViewDataSource,
                               public UITableViewDelegate {
public:
    static constexpr int placeholderRows = 10;
    static constexpr CGFloat rowHeight = 120;
    static constexpr CGFloat estimatedRowHeight = 95;

    WeddingProvidersListVC();
    // Creation from an archive is not supported: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingProvidersListVC> fromCoder();

    std::string ownerClassName() const override { return "WeddingProvidersListVC"; }

    void viewDidLoad() override;

    // WeddingProviderListViewProtocol
    void initalSetup() override;
    void insertNewRows(const std::vector<IndexPath>& at) override;
    void success() override;
    // Reloads the table before it hides, so no skeleton row stays counted against an empty list.
    void noData() override;
    void loadmoreHideSpinner() override;
    void loadMoreSpinner() override;
    void totalResultCount(const std::string& total) override;

    virtual void registerCell();

    // UITableViewDataSource / UITableViewDelegate
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // The last row asks the presenter for more.
    void willDisplayCell(UITableView& tableView, const std::shared_ptr<UITableViewCell>& cell,
                         const IndexPath& indexPath) override;

    std::weak_ptr<UITableView> allProviderTableView;
    std::weak_ptr<UILabel> totalResultCountLbl;
    // Shown instead of the table when the list is empty.
    std::weak_ptr<UIView> containerView;
    std::string cellName = "WeddingProviderListCell";
    std::string cellID = "WeddingProviderListCell";
    // Set by the configurator before the push.
    std::shared_ptr<WeddingProviderListPresenterProtocol> presenter;
};

}  // namespace quil
