#include "quil/car/provider-page/CarDetailsInteractor.h"

#include "quil/car/provider-page/CarDetailsInteractorOutputProtocol.h"
#include "quil/core/ReplyToOutput.h"

namespace quil {

CarDetailsInteractor::CarDetailsInteractor(APICLient client) : client(std::move(client)) {}

void CarDetailsInteractor::viewDidLoad(const std::shared_ptr<CarDetailsInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void CarDetailsInteractor::getCarDetails(const std::string& id) {
    client.executeQuery<CarDetailsModel>(
        {}, APIRouter::getCarDetails(id), weak_from_this(),
        replyToOutput<CarDetailsModel>(weak_from_this(), &CarDetailsInteractor::presenter_,
                                       &CarDetailsInteractorOutputProtocol::carDetails));
}

}  // namespace quil
