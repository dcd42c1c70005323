#include "quil/home/services/ServicesInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/home/services/ServicesInteractorOutputProtocol.h"

namespace quil {

void ServicesInteractor::viewDidLoad(const std::shared_ptr<ServicesInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void ServicesInteractor::getServices() {
    std::weak_ptr<ServicesInteractor> weakSelf = weak_from_this();
    APICLient().executeQuery<ServicesModel>({}, APIRouter::getServices(), weakSelf, [weakSelf](Result<ServicesModel> result) {
        // A module that is gone drops its late reply.
        auto self = weakSelf.lock();
        if (!self) return;
        if (auto presenter = self->presenter_.lock()) presenter->services(std::move(result));
    });
}

}  // namespace quil
