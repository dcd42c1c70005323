/*
 * Sends the details request for one provider id through the interactor's own client, with no query
 * parameters.
 */
#include "quil/finishing/provider-page/FinishingDetailsInteractor.h"

namespace quil {

void FinishingDetailsInteractor::getFinishingDetails(const std::string& id) {
    client().executeQuery<FinishingDetailsModel>(
        {}, APIRouter::getFinishingDetails(id), weak_from_this(),
        toOutput<FinishingDetailsModel>(&FinishingDetailsInteractorOutputProtocol::finishingDetails));
}

}  // namespace quil
