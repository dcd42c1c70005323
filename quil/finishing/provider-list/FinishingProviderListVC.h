#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/finishing/provider-list/FinishingProvidersListCell.h"
#include "quil/finishing/provider-list/FinishingProvidersPresenterProtocol.h"
#include "quil/finishing/provider-list/FinishingProvidersViewProtocol.h"
#include "quil/ui/paging/PagedProviderList.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>

namespace quil {

// The finishing provider list: a result-count label over a table of providers, ten skeleton rows
// until the first page arrives, a footer spinner while a further page loads and an empty-state
// view for an empty list (PagedProviderList). Created and configured by the router that opens it,
// then pushed. A row tap opens nothing.
class FinishingProviderListVC
    : public UIViewController,
      public PagedProviderList<FinishingProviderListVC, FinishingProvidersListCell, FinishingProvidersViewProtocol> {
public:
    static constexpr int placeholderRows = 10;
    static constexpr CGFloat rowHeight = 150;
    static constexpr CGFloat estimatedRowHeight = 95;

    FinishingProviderListVC();
    // Creation from an archive is not supported: stops the program.
    [[noreturn]] static std::shared_ptr<FinishingProviderListVC> fromCoder();

    std::string ownerClassName() const override { return "FinishingProviderListVC"; }

    // Puts a skeleton on the count label, then lets the presenter set up and ask for page 1.
    void viewDidLoad() override;

    // FinishingProvidersViewProtocol
    void initUI() override;
    void showError(const CustomError& error) override;
    void reload() override;

    // Hides the empty-state view, registers the row, shows the navigation bar and titles the screen.
    virtual void initalSetup();
    virtual void registerCell();

    std::shared_ptr<UITableView> allProviderTableView() const { return allProviderTableView_.lock(); }
    std::shared_ptr<UILabel> totalResultCountLbl() const { return totalResultCountLbl_.lock(); }
    // Shown instead of the table when the list is empty.
    std::shared_ptr<UIView> containerView() const { return containerView_.lock(); }
    const std::string& rowReuseIdentifier() const { return cellID; }

    std::string cellName = "FinishingProvidersListCell";
    std::string cellID = "FinishingProvidersListCell";
    // Set by the configurator before the push.
    std::shared_ptr<FinishingProvidersPresenterProtocol> presenter;

private:
    std::weak_ptr<UITableView> allProviderTableView_;
    std::weak_ptr<UILabel> totalResultCountLbl_;
    std::weak_ptr<UIView> containerView_;
};

}  // namespace quil
