#include "quil/car/filter/CarFilterInteractor.h"

#include "quil/car/filter/CarFilterInteractorOutputProtocol.h"
#include "quil/core/APICLient.h"

namespace quil {

void CarFilterInteractor::viewDidLoad(const std::shared_ptr<CarFilterInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void CarFilterInteractor::stopRequests() { APICLient().stopRequestsOf(shared_from_this()); }

void CarFilterInteractor::getPreFilter(int catId) {
    std::weak_ptr<CarFilterInteractor> weakSelf = weak_from_this();
    APICLient().executeQuery<CarFilterModel>({{"MainCategoryId", catId}}, APIRouter::preCarServices(),
                                             weakSelf, [weakSelf](Result<CarFilterModel> result) {
                                                 // A module that is gone drops its late reply.
                                                 auto self = weakSelf.lock();
                                                 if (!self) return;
                                                 if (auto output = self->presenter_.lock())
                                                     output->preCarService(std::move(result));
                                             });
}

}  // namespace quil
