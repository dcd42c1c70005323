#include "quil/finishing/provider-page/FinishingDetailsInteractor.h"

#include "quil/finishing/provider-page/FinishingDetailsInteractorOutputProtocol.h"

namespace quil {

FinishingDetailsInteractor::FinishingDetailsInteractor(APICLient client) : client(std::move(client)) {}

void FinishingDetailsInteractor::viewDidLoad(const std::shared_ptr<FinishingDetailsInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void FinishingDetailsInteractor::getFinishingDetails(const std::string& id) {
    std::weak_ptr<FinishingDetailsInteractor> weakSelf = weak_from_this();
    client.executeQuery<FinishingDetailsModel>(
        {}, APIRouter::getFinishingDetails(id), weakSelf, [weakSelf](Result<FinishingDetailsModel> result) {
            // A page that is gone drops its late reply.
            auto self = weakSelf.lock();
            if (!self) return;
            if (auto output = self->presenter_.lock()) output->finishingDetails(std::move(result));
        });
}

}  // namespace quil
