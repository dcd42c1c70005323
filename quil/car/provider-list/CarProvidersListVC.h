#pragma once

#include "quil/car/provider-list/CarProvidersListCell.h"
#include "quil/car/provider-list/CarProvidersListPresenterProtocol.h"
#include "quil/car/provider-list/CarProvidersListViewProtocol.h"
#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/PagedProviderList.h"

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>

namespace quil {

// A titled, paged table of car providers with a result-count label and an empty-state view.
// Created without arguments, configured by CarProvidersListConfigurator, then pushed.
class CarProvidersListVC
    : public UIViewController,
      public PagedProviderList<CarProvidersListVC, CarProvidersListCell, CarProvidersListViewProtocol> {
public:
    static constexpr int placeholderRows = 5;
    static constexpr CGFloat rowHeight = 120;
    static constexpr CGFloat estimatedRowHeight = 95;

    CarProvidersListVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarProvidersListVC> fromCoder();

    std::string ownerClassName() const override { return "CarProvidersListVC"; }

    void viewDidLoad() override;

    // CarProvidersListViewProtocol; the rest comes from PagedProviderList.
    void initalSetup() override;

    virtual void registerCell();

    std::shared_ptr<UITableView> allProviderTableView() const { return allProviderTableView_.lock(); }
    std::shared_ptr<UILabel> totalResultCountLbl() const { return totalResultCountLbl_.lock(); }
    std::shared_ptr<UIView> containerView() const { return containerView_.lock(); }
    const std::string& rowReuseIdentifier() const { return cellName; }

    // The row's layout file and reuse identifier.
    std::string cellName = "CarProvidersListCell";
    std::shared_ptr<CarProvidersListPresenterProtocol> presenter;

private:
    std::weak_ptr<UITableView> allProviderTableView_;
    std::weak_ptr<UILabel> totalResultCountLbl_;
    std::weak_ptr<UIView> containerView_;
};

}  // namespace quil
