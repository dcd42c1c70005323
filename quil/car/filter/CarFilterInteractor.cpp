/*
 * Sends the filter's pre-filter request and cancels this interactor's requests, going through a
 * newly made APICLient on each call. Replies are parsed and routed to the output's preCarService
 * through toOutput.
 */
#include "quil/car/filter/CarFilterInteractor.h"

#include "quil/car/filter/CarFilterInteractorOutputProtocol.h"
#include "quil/core/APICLient.h"

namespace quil {

void CarFilterInteractor::stopRequests() { APICLient().stopRequestsOf(shared_from_this()); }

// The category id is the only parameter. The reply is parsed as CarFilterModel, and the interactor
// is passed weakly as the request's owner.
void CarFilterInteractor::getPreFilter(int catId) {
    APICLient().executeQuery<CarFilterModel>(
        {{"MainCategoryId", catId}}, APIRouter::preCarServices(), weak_from_this(),
        toOutput<CarFilterModel>(&CarFilterInteractorOutputProtocol::preCarService));
}

}  // namespace quil
