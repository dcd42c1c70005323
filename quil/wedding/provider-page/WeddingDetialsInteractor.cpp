#include "quil/wedding/provider-page/WeddingDetialsInteractor.h"

#include "quil/wedding/provider-page/WeddingDetailsInteractorOutputProtocol.h"

#include <utility>

namespace quil {

WeddingDetialsInteractor::WeddingDetialsInteractor(APICLient client) : client(std::move(client)) {}

void WeddingDetialsInteractor::viewDidLoad(const std::shared_ptr<WeddingDetailsInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void WeddingDetialsInteractor::getWeddingDetails(const std::string& id, std::int64_t categoryID) {
    std::weak_ptr<WeddingDetialsInteractor> weakSelf = weak_from_this();
    client.executeQuery<WeddingDetialsModel>(
        {{"id", id}, {"CategoryId", static_cast<long long>(categoryID)}}, APIRouter::getWeddingDetails(), weakSelf,
        [weakSelf](Result<WeddingDetialsModel> result) {
            // A page that is gone drops its late reply.
            auto self = weakSelf.lock();
            if (!self) return;
            if (auto output = self->presenter_.lock()) output->weddingDetails(std::move(result));
        });
}

}  // namespace quil
