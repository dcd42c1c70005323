/*
 * Sends the filter's one request and cancels it, each time through a newly made client. Requests
 * are registered with this interactor as their owner, which is how stopRequests finds them.
 */
#include "quil/wedding/filter/WeddingFilterInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/wedding/filter/WeddingFilterInteractorOutputProtocol.h"

#include <utility>

namespace quil {

void WeddingFilterInteractor::stopRequests() { APICLient().stopRequestsOf(shared_from_this()); }

void WeddingFilterInteractor::getPreFilter() {
    // Empty parameters; the owner is held weakly, and toOutput routes the decoded reply to the
    // output's preFilter.
    APICLient().executeQuery<WeddingFilterModel>(
        {}, APIRouter::WeddingPreFilter(), weak_from_this(),
        toOutput<WeddingFilterModel>(&WeddingFilterInteractorOutputProtocol::preFilter));
}

}  // namespace quil
