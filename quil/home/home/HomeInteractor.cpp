#include "quil/home/home/HomeInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/home/home/HomeInteractorOutputProtocol.h"

namespace quil {

HomeInteractor::HomeInteractor(std::shared_ptr<APICLient> client)
    : client_(client ? std::move(client) : std::make_shared<APICLient>()) {}

void HomeInteractor::viewDidLoad(const std::shared_ptr<HomeInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void HomeInteractor::getServices(const std::string& clientId, const std::string& deviceId) {
    const Parameters params{{"ClientId", clientId}, {"deviceId", deviceId}};
    std::weak_ptr<HomeInteractor> weakSelf = weak_from_this();
    client_->executeQuery<AuthenticationModel>(params, APIRouter::SDKAuth(), weakSelf, [weakSelf](Result<AuthenticationModel> result) {
        // A module that is gone drops its late reply.
        auto self = weakSelf.lock();
        if (!self) return;
        if (auto presenter = self->presenter_.lock()) presenter->services(std::move(result));
    });
}

}  // namespace quil
