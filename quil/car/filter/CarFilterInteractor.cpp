#include "quil/car/filter/CarFilterInteractor.h"

#include "quil/car/filter/CarFilterInteractorOutputProtocol.h"
#include "quil/core/APICLient.h"
#include "quil/core/ReplyToOutput.h"

namespace quil {

void CarFilterInteractor::viewDidLoad(const std::shared_ptr<CarFilterInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void CarFilterInteractor::stopRequests() { APICLient().stopRequestsOf(shared_from_this()); }

void CarFilterInteractor::getPreFilter(int catId) {
    APICLient().executeQuery<CarFilterModel>(
        {{"MainCategoryId", catId}}, APIRouter::preCarServices(), weak_from_this(),
        replyToOutput<CarFilterModel>(weak_from_this(), &CarFilterInteractor::presenter_,
                                      &CarFilterInteractorOutputProtocol::preCarService));
}

}  // namespace quil
