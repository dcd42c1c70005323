#pragma once

#include "quil/car/provider-page/CarDetailsInteractorOutputProtocol.h"
#include "quil/car/provider-page/CarDetailsPresenterProtocol.h"
#include "quil/car/provider-page/CarDetailsViewProtocol.h"
#include "quil/ui/provider-page/ProviderPagePresenter.h"

#include <memory>
#include <optional>
#include <string>

namespace quil {

class CarDetailsInteractorProtocol;
class CarDetailsRouterProtocol;

// Asks for one car provider's details when the page loads and turns the reply into a fixed
// sequence of calls on the page: fetchDataSuccess, setRating, setName, setProviderId, numBranch,
// setImageUrl (the logo path), setAbout, carContact, carBrand, carBranches, getServices,
// goToFirstFlag. A missing value goes on as 0, "" or an empty list; a failure is only handed to
// showError (ProviderPagePresenter).
class CarDetailsPresenter
    : public CarDetailsPresenterProtocol,
      public CarDetailsInteractorOutputProtocol,
      public ProviderPagePresenter<CarDetailsViewProtocol, CarDetailsRouterProtocol, CarDetailsInteractorProtocol>,
      public std::enable_shared_from_this<CarDetailsPresenter> {
public:
    // Builds the presenter and makes it the interactor's output; sends nothing.
    static std::shared_ptr<CarDetailsPresenter> make(const std::shared_ptr<CarDetailsViewProtocol>& view,
                                                     std::shared_ptr<CarDetailsRouterProtocol> router,
                                                     std::shared_ptr<CarDetailsInteractorProtocol> interactor,
                                                     std::optional<std::string> id);
    // Use `make`; public only for std::make_shared.
    CarDetailsPresenter(const std::shared_ptr<CarDetailsViewProtocol>& view,
                        std::shared_ptr<CarDetailsRouterProtocol> router,
                        std::shared_ptr<CarDetailsInteractorProtocol> interactor, std::optional<std::string> id);

    std::string getID() const override;
    void viewDidLoad() override;
    void carDetails(Result<CarDetailsModel> result) override;

    // The id the module was configured with.
    const std::optional<std::string> id;

private:
    void show(const CarDetails& data);
};

}  // namespace quil
