#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/car/provider-list/CarProvidersListPresenterProtocol.h"
#include "quil/car/provider-list/CarProvidersListViewProtocol.h"

#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>

namespace quil_platform {
class UILabel;
class UITableView;
}  // namespace quil_platform

namespace quil {

// A titled, paged table of car providers with a result-count label and an empty-state view.
// Created without arguments, configured by CarProvidersListConfigurator, then pushed.
class CarProvidersListVC : public UIViewController,
                           public CarProvidersListViewProtocol,
                           public UITableViewDataSource,
                           public UITableViewDelegate {
public:
    static constexpr int placeholderRows = 5;
    static constexpr CGFloat rowHeight = 120;
    static constexpr CGFloat estimatedRowHeight = 95;

    CarProvidersListVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarProvidersListVC> fromCoder();

    std::string ownerClassName() const override { return "CarProvidersListVC"; }

    void viewDidLoad() override;

    // CarProvidersListViewProtocol
    void initalSetup() override;
    void insertNewRows(const std::vector<IndexPath>& at) override;
    void success() override;
    // Shows the empty-state view; the table reloads so no placeholder row stays counted.
    void noData() override;
    void loadmoreHideSpinner() override;
    void loadMoreSpinner() override;
    void totalResultCount(const std::string& total) override;

    virtual void registerCell();

    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // Asks for more when the last row shows.
    void willDisplayCell(UITableView& tableView, const std::shared_ptr<UITableViewCell>& cell,
                         const IndexPath& indexPath) override;

    std::shared_ptr<UITableView> allProviderTableView() const { return allProviderTableView_.lock(); }
    std::shared_ptr<UILabel> totalResultCountLbl() const { return totalResultCountLbl_.lock(); }
    std::shared_ptr<UIView> containerView() const { return containerView_.lock(); }

    // The row's layout file and reuse identifier.
    std::string cellName = "CarProvidersListCell";
    std::shared_ptr<CarProvidersListPresenterProtocol> presenter;

private:
    std::weak_ptr<UITableView> allProviderTableView_;
    std::weak_ptr<UILabel> totalResultCountLbl_;
    std::weak_ptr<UIView> containerView_;
};

}  // namespace quil
