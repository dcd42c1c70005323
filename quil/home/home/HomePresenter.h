#pragma once

#include "quil/core/enums/QUILModulesEnum.h"
#include "quil/home/home/HomeInteractorOutputProtocol.h"
#include "quil/home/home/HomePresenterProtocol.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

class HomeInteractorProtocol;
class HomeRouterProtocol;
class HomeViewProtocol;

// Turns the authentication reply's module list into the home rows and routes a chosen row.
class HomePresenter : public HomePresenterProtocol,
                      public HomeInteractorOutputProtocol,
                      public std::enable_shared_from_this<HomePresenter> {
public:
    // Where the device's vendor identifier comes from (the platform's device by default).
    using VendorIdentifierSource = std::function<std::optional<std::string>()>;

    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<HomePresenter> make(const std::shared_ptr<HomeViewProtocol>& view,
                                               std::shared_ptr<HomeRouterProtocol> router,
                                               std::shared_ptr<HomeInteractorProtocol> interactor,
                                               VendorIdentifierSource vendorIdentifier = nullptr);
    // Use `make`; public only for std::make_shared.
    HomePresenter(const std::shared_ptr<HomeViewProtocol>& view, std::shared_ptr<HomeRouterProtocol> router,
                  std::shared_ptr<HomeInteractorProtocol> interactor, VendorIdentifierSource vendorIdentifier);

    // The library's fixed client identifier, sent with every authentication.
    static std::string clientIdentifier();

    void viewDidLoad() override;
    std::optional<int> modulesCount() const override;
    void configureCell(HomeCellProtocol& cell, int at) override;
    void didItemSelected(int at) override;
    void services(Result<AuthenticationModel> result) override;

    const std::optional<std::vector<QUILModulesEnum>>& modules() const { return modules_; }

private:
    std::optional<QUILModulesEnum> moduleAt(int row) const;

    std::weak_ptr<HomeViewProtocol> view_;
    std::shared_ptr<HomeRouterProtocol> router_;
    std::shared_ptr<HomeInteractorProtocol> interactor_;
    VendorIdentifierSource vendorIdentifier_;
    std::optional<std::vector<QUILModulesEnum>> modules_;
};

}  // namespace quil
