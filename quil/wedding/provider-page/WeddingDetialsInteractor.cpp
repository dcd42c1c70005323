#include "quil/wedding/provider-page/WeddingDetialsInteractor.h"

#include "quil/core/ReplyToOutput.h"
#include "quil/wedding/provider-page/WeddingDetailsInteractorOutputProtocol.h"

#include <utility>

namespace quil {

WeddingDetialsInteractor::WeddingDetialsInteractor(APICLient client) : client(std::move(client)) {}

void WeddingDetialsInteractor::viewDidLoad(const std::shared_ptr<WeddingDetailsInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void WeddingDetialsInteractor::getWeddingDetails(const std::string& id, std::int64_t categoryID) {
    client.executeQuery<WeddingDetialsModel>(
        {{"id", id}, {"CategoryId", static_cast<long long>(categoryID)}}, APIRouter::getWeddingDetails(),
        weak_from_this(),
        replyToOutput<WeddingDetialsModel>(weak_from_this(), &WeddingDetialsInteractor::presenter_,
                                           &WeddingDetailsInteractorOutputProtocol::weddingDetails));
}

}  // namespace quil
