#include "quil/finishing/provider-page/FinishingDetailsInteractor.h"

#include "quil/core/ReplyToOutput.h"
#include "quil/finishing/provider-page/FinishingDetailsInteractorOutputProtocol.h"

namespace quil {

FinishingDetailsInteractor::FinishingDetailsInteractor(APICLient client) : client(std::move(client)) {}

void FinishingDetailsInteractor::viewDidLoad(const std::shared_ptr<FinishingDetailsInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void FinishingDetailsInteractor::getFinishingDetails(const std::string& id) {
    client.executeQuery<FinishingDetailsModel>(
        {}, APIRouter::getFinishingDetails(id), weak_from_this(),
        replyToOutput<FinishingDetailsModel>(weak_from_this(), &FinishingDetailsInteractor::presenter_,
                                             &FinishingDetailsInteractorOutputProtocol::finishingDetails));
}

}  // namespace quil
