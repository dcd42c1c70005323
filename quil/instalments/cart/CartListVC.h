#pragma once

#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UIViewController.h"
#include "quil/core/PlatformNames.h"
#include "quil/instalments/cart/CartListPresenterProtocol.h"
#include "quil/instalments/cart/CartListViewProtocol.h"

#include <memory>
#include <string>

namespace quil {

// The cart list: one row per item of the fixed cart, three placeholder rows until it arrives.
// Created without arguments and pushed; it builds its own module when its view loads.
class CartListVC : public UIViewController,
                   public CartListViewProtocol,
                   public UITableViewDataSource,
                   public UITableViewDelegate {
public:
    CartListVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CartListVC> fromCoder();

    std::string ownerClassName() const override { return "CartListVC"; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // CartListViewProtocol
    void initUI() override;
    void showError(const CustomError& error) override;
    void reloadList() override;

    void initalSetup();
    void registerCell();
    void pullToRefresh();
    // The refresh control's action: asks for the cart again.
    void refresh();
    // Shows the empty-state container for 0, else the table.
    void showHideEmptyView(int val);
    void checkOutCartBtnPressed(const std::shared_ptr<UIButton>& sender);

    // UITableViewDataSource / UITableViewDelegate
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    std::weak_ptr<UIView> containerView;
    std::weak_ptr<UITableView> requestsTableView;
    std::weak_ptr<UIView> referalView;
    std::string cellRef = "CartTableViewCell";
    std::shared_ptr<UIRefreshControl> refreshControl;
    std::shared_ptr<CartListPresenterProtocol> presenter;

    static constexpr int placeholderRows = 3;
};

}  // namespace quil
