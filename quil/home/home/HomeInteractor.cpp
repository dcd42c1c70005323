#include "quil/home/home/HomeInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/core/ReplyToOutput.h"
#include "quil/home/home/HomeInteractorOutputProtocol.h"

namespace quil {

HomeInteractor::HomeInteractor(std::shared_ptr<APICLient> client)
    : client_(client ? std::move(client) : std::make_shared<APICLient>()) {}

void HomeInteractor::viewDidLoad(const std::shared_ptr<HomeInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void HomeInteractor::getServices(const std::string& clientId, const std::string& deviceId) {
    const Parameters params{{"ClientId", clientId}, {"deviceId", deviceId}};
    client_->executeQuery<AuthenticationModel>(
        params, APIRouter::SDKAuth(), weak_from_this(),
        replyToOutput<AuthenticationModel>(weak_from_this(), &HomeInteractor::presenter_,
                                           &HomeInteractorOutputProtocol::services));
}

}  // namespace quil
