#pragma once

#include "quil/home/services/ServicesInteractorOutputProtocol.h"
#include "quil/home/services/ServicesPresenterProtocol.h"

#include <memory>
#include <optional>
#include <vector>

namespace quil {

class ServicesInteractorProtocol;
class ServicesRouterProtocol;
class ServicesViewProtocol;

// Holds the main categories of the last successful reply and turns a chosen cell into the
// category to open.
class ServicesPresenter : public ServicesPresenterProtocol,
                          public ServicesInteractorOutputProtocol,
                          public std::enable_shared_from_this<ServicesPresenter> {
public:
    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<ServicesPresenter> make(const std::shared_ptr<ServicesViewProtocol>& view,
                                                   std::shared_ptr<ServicesRouterProtocol> router,
                                                   std::shared_ptr<ServicesInteractorProtocol> interactor);
    // Use `make`; public only for std::make_shared.
    ServicesPresenter(const std::shared_ptr<ServicesViewProtocol>& view, std::shared_ptr<ServicesRouterProtocol> router,
                      std::shared_ptr<ServicesInteractorProtocol> interactor);

    void viewDidLoad() override;
    void refresh() override;
    std::optional<int> serviceCount() const override;
    void configureCell(ServiceCellProtocol& cell, int at) override;
    void didItemSelected(int at) override;
    void services(Result<ServicesModel> result) override;

    // None until the first successful reply; an empty list is a reply without categories.
    const std::optional<std::vector<Services>>& servicesList() const { return services_; }

private:
    const Services* serviceAt(int row) const;

    std::weak_ptr<ServicesViewProtocol> view_;
    std::shared_ptr<ServicesRouterProtocol> router_;
    std::shared_ptr<ServicesInteractorProtocol> interactor_;
    std::optional<std::vector<Services>> services_;
};

}  // namespace quil
