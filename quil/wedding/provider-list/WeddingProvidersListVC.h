#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/PagedProviderList.h"
#include "quil/wedding/provider-list/WeddingProviderListCell.h"
#include "quil/wedding/provider-list/WeddingProviderListPresenterProtocol.h"
#include "quil/wedding/provider-list/WeddingProviderListViewProtocol.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>

namespace quil {

// The wedding provider list: a result-count label over a table of providers, ten skeleton rows
// until the first page arrives, a footer spinner while a further page loads and a no-data view
// for an empty list (PagedProviderList). Created and configured by the router that opens it, then
// pushed.
class WeddingProvidersListVC
    : public UIViewController,
      public PagedProviderList<WeddingProvidersListVC, WeddingProviderListCell, WeddingProviderListViewProtocol> {
public:
    static constexpr int placeholderRows = 10;
    static constexpr CGFloat rowHeight = 120;
    static constexpr CGFloat estimatedRowHeight = 95;

    WeddingProvidersListVC();
    // Creation from an archive is not supported: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingProvidersListVC> fromCoder();

    std::string ownerClassName() const override { return "WeddingProvidersListVC"; }

    void viewDidLoad() override;

    // Hides the no-data view, puts a skeleton on the count label, registers the row and titles the
    // screen.
    void initalSetup() override;
    virtual void registerCell();

    std::shared_ptr<UITableView> allProviderTableView() const { return allProviderTableView_.lock(); }
    std::shared_ptr<UILabel> totalResultCountLbl() const { return totalResultCountLbl_.lock(); }
    // Shown instead of the table when the list is empty.
    std::shared_ptr<UIView> containerView() const { return containerView_.lock(); }
    const std::string& rowReuseIdentifier() const { return cellID; }

    std::string cellName = "WeddingProviderListCell";
    std::string cellID = "WeddingProviderListCell";
    // Set by the configurator before the push.
    std::shared_ptr<WeddingProviderListPresenterProtocol> presenter;

private:
    std::weak_ptr<UITableView> allProviderTableView_;
    std::weak_ptr<UILabel> totalResultCountLbl_;
    std::weak_ptr<UIView> containerView_;
};

}  // namespace quil
