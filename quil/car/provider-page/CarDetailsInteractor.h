#pragma once

#include "quil/car/provider-page/CarDetailsInteractorOutputProtocol.h"
#include "quil/car/provider-page/CarDetailsInteractorProtocol.h"
#include "quil/core/ClientInteractor.h"

namespace quil {

// Sends the details request of one car provider with the module's own client and hands the
// result to its output if the interactor and the output still exist.
class CarDetailsInteractor : public ClientInteractor<CarDetailsInteractor, CarDetailsInteractorProtocol> {
public:
    using ClientInteractor::ClientInteractor;

    // GET "CarServices/details/<id>" without parameters.
    void getCarDetails(const std::string& id) override;
};

}  // namespace quil
