#include "quil/car/provider-page/CarDetailsInteractor.h"

#include "quil/car/provider-page/CarDetailsInteractorOutputProtocol.h"

namespace quil {

CarDetailsInteractor::CarDetailsInteractor(APICLient client) : client(std::move(client)) {}

void CarDetailsInteractor::viewDidLoad(const std::shared_ptr<CarDetailsInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void CarDetailsInteractor::getCarDetails(const std::string& id) {
    std::weak_ptr<CarDetailsInteractor> weakSelf = weak_from_this();
    client.executeQuery<CarDetailsModel>({}, APIRouter::getCarDetails(id), weakSelf, [weakSelf](Result<CarDetailsModel> result) {
        // A page that is gone drops its late reply.
        auto self = weakSelf.lock();
        if (!self) return;
        if (auto output = self->presenter_.lock()) output->carDetails(std::move(result));
    });
}

}  // namespace quil
