#include "quil/wedding/filter/WeddingFilterInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/wedding/filter/WeddingFilterInteractorOutputProtocol.h"

#include <utility>

namespace quil {

void WeddingFilterInteractor::viewDidLoad(const std::shared_ptr<WeddingFilterInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void WeddingFilterInteractor::stopRequests() { APICLient().stopRequestsOf(shared_from_this()); }

void WeddingFilterInteractor::getPreFilter() {
    std::weak_ptr<WeddingFilterInteractor> weakSelf = weak_from_this();
    APICLient().executeQuery<WeddingFilterModel>({}, APIRouter::WeddingPreFilter(),
                                                weakSelf, [weakSelf](Result<WeddingFilterModel> result) {
                                                    // A module that is gone drops its late reply.
                                                    auto self = weakSelf.lock();
                                                    if (!self) return;
                                                    if (auto output = self->presenter_.lock())
                                                        output->preFilter(std::move(result));
                                                });
}

}  // namespace quil
