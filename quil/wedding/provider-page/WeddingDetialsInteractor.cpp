/*
 * Sends one provider's details request and routes the decoded WeddingDetialsModel to the output's
 * `weddingDetails`.
 */
#include "quil/wedding/provider-page/WeddingDetialsInteractor.h"

namespace quil {

void WeddingDetialsInteractor::getWeddingDetails(const std::string& id, std::int64_t categoryID) {
    // The category id goes into the query as a long long, and the interactor hands itself over
    // weakly.
    client().executeQuery<WeddingDetialsModel>(
        {{"id", id}, {"CategoryId", static_cast<long long>(categoryID)}}, APIRouter::getWeddingDetails(),
        weak_from_this(), toOutput<WeddingDetialsModel>(&WeddingDetailsInteractorOutputProtocol::weddingDetails));
}

}  // namespace quil
