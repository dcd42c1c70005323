/*
 * Requests the main categories, with a new client per call.
 */
#include "quil/home/services/ServicesInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/home/services/ServicesInteractorOutputProtocol.h"

namespace quil {

void ServicesInteractor::getServices() {
    // The weak self lets a late reply be dropped once the interactor is gone; the result goes to
    // the output's `services`.
    APICLient().executeQuery<ServicesModel>(
        {}, APIRouter::getServices(), weak_from_this(),
        toOutput<ServicesModel>(&ServicesInteractorOutputProtocol::services));
}

}  // namespace quil
