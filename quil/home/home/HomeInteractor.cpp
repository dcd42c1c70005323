/*
 * Sends the SDK authentication through a client kept for the interactor's lifetime, and delivers
 * the reply to the output's services method.
 */
#include "quil/home/home/HomeInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/home/home/HomeInteractorOutputProtocol.h"

namespace quil {

HomeInteractor::HomeInteractor(std::shared_ptr<APICLient> client)
    : client_(client ? std::move(client) : std::make_shared<APICLient>()) {}

void HomeInteractor::getServices(const std::string& clientId, const std::string& deviceId) {
    const Parameters params{{"ClientId", clientId}, {"deviceId", deviceId}};
    client_->executeQuery<AuthenticationModel>(
        params, APIRouter::SDKAuth(), weak_from_this(),
        toOutput<AuthenticationModel>(&HomeInteractorOutputProtocol::services));
}

}  // namespace quil
