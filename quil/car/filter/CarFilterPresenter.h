#pragma once

#include "quil/car/filter/CarFilterInteractorOutputProtocol.h"
#include "quil/car/filter/CarFilterPresenterProtocol.h"

#include <memory>

namespace quil {

class CarFilterInteractorProtocol;
class CarFilterPresenterViewProtocol;
class CarFilterRouterProtocol;

// Hands the filter's choice lists to the screen and opens the filtered provider list. Keeps
// nothing of the reply.
class CarFilterPresenter : public CarFilterPresenterProtocol,
                           public CarFilterInteractorOutputProtocol,
                           public std::enable_shared_from_this<CarFilterPresenter> {
public:
    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<CarFilterPresenter> make(const std::shared_ptr<CarFilterPresenterViewProtocol>& view,
                                                    std::shared_ptr<CarFilterRouterProtocol> router,
                                                    std::shared_ptr<CarFilterInteractorProtocol> interactor);
    // Use `make`; public only for std::make_shared.
    CarFilterPresenter(const std::shared_ptr<CarFilterPresenterViewProtocol>& view,
                       std::shared_ptr<CarFilterRouterProtocol> router,
                       std::shared_ptr<CarFilterInteractorProtocol> interactor);

    void viewDidLoad() override;
    void fiterPressed(const CarFilterIds& ids) override;
    void stopRequests() override;
    void preCarService(Result<CarFilterModel> result) override;

private:
    std::weak_ptr<CarFilterPresenterViewProtocol> view_;
    const std::shared_ptr<CarFilterRouterProtocol> router_;
    const std::shared_ptr<CarFilterInteractorProtocol> interactor_;
};

}  // namespace quil
