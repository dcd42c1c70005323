#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/home/home/HomePresenterProtocol.h"
#include "quil/home/home/HomeViewProtocol.h"

#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>

namespace quil {

// The library's entry screen: the modules the SDK authentication enables, one row each. Create it
// with std::make_shared<HomeVC>() and show it inside a navigation controller; it builds its module
// when its view loads.
class HomeVC : public UIViewController,
               public HomeViewProtocol,
               public UITableViewDataSource,
               public UITableViewDelegate {
public:
    // Rows shown while the module list has not arrived.
    static constexpr int placeholderRows = 10;
    static constexpr const char* cellIdentifier = "ProfileTableViewCell";

    HomeVC();
    // Creation from an archive is not supported: stops the program.
    [[noreturn]] static std::shared_ptr<HomeVC> fromCoder();

    std::string ownerClassName() const override { return "HomeVC"; }

    void viewDidLoad() override;

    void initUI() override;
    void reload() override;
    void showError(const CustomError& error) override;
    virtual void registerCell();

    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    std::shared_ptr<UITableView> homeTableView() const { return homeTableView_.lock(); }

    // The screen owns its presenter.
    std::shared_ptr<HomePresenterProtocol> presenter;

private:
    std::weak_ptr<UITableView> homeTableView_;
};

}  // namespace quil
