/*
 * Sends the car provider details request and routes the decoded reply to the output's carDetails.
 */
#include "quil/car/provider-page/CarDetailsInteractor.h"

namespace quil {

void CarDetailsInteractor::getCarDetails(const std::string& id) {
    // The empty braces mean the request has no parameters.
    client().executeQuery<CarDetailsModel>({}, APIRouter::getCarDetails(id), weak_from_this(),
                                           toOutput<CarDetailsModel>(&CarDetailsInteractorOutputProtocol::carDetails));
}

}  // namespace quil
