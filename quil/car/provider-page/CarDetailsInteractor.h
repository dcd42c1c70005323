#pragma once

#include "quil/car/provider-page/CarDetailsInteractorProtocol.h"
#include "quil/core/APICLient.h"

#include <memory>

namespace quil {

// Sends the details request of one car provider with the module's own client and hands the
// result to its output if the interactor and the output still exist.
class CarDetailsInteractor : public CarDetailsInteractorProtocol,
                             public std::enable_shared_from_this<CarDetailsInteractor> {
public:
    explicit CarDetailsInteractor(APICLient client = APICLient());

    void viewDidLoad(const std::shared_ptr<CarDetailsInteractorOutputProtocol>& presenter) override;
    // GET "CarServices/details/<id>" without parameters.
    void getCarDetails(const std::string& id) override;

    APICLient client;

private:
    std::weak_ptr<CarDetailsInteractorOutputProtocol> presenter_;
};

}  // namespace quil
