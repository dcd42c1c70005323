#include "quil/home/services/ServicesInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/core/ReplyToOutput.h"
#include "quil/home/services/ServicesInteractorOutputProtocol.h"

namespace quil {

void ServicesInteractor::viewDidLoad(const std::shared_ptr<ServicesInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void ServicesInteractor::getServices() {
    APICLient().executeQuery<ServicesModel>(
        {}, APIRouter::getServices(), weak_from_this(),
        replyToOutput<ServicesModel>(weak_from_this(), &ServicesInteractor::presenter_,
                                     &ServicesInteractorOutputProtocol::services));
}

}  // namespace quil
