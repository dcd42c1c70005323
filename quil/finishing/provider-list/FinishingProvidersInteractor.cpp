#include "quil/finishing/provider-list/FinishingProvidersInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/finishing/provider-list/FinishingProviderInteractorOutputProtocol.h"
#include "quil/ui/paging/PagingState.h"

#include <utility>

namespace quil {

void FinishingProvidersInteractor::viewDidLoad(
    const std::shared_ptr<FinishingProviderInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void FinishingProvidersInteractor::getAllFinishingProviders(int currentPage, std::int64_t catId) {
    getFinishingServiceProviders({{"page", currentPage},
                                  {"categoryId", static_cast<long long>(catId)},
                                  {"pageSize", PagingState::defaultPageSize}});
}

void FinishingProvidersInteractor::search(const std::string& for_, int currentPage) {
    getFinishingServiceProviders({{"page", currentPage}, {"query", for_}, {"pageSize", PagingState::defaultPageSize}});
}

void FinishingProvidersInteractor::getFinishingServiceProviders(const Parameters& params) {
    std::weak_ptr<FinishingProvidersInteractor> weakSelf = weak_from_this();
    APICLient().executeQuery<FinishingProvidersListModel>(
        params, APIRouter::getFinishingServiceProvidersByCategoryId(),
        [weakSelf](Result<FinishingProvidersListModel> result) {
            // A module that is gone drops its late reply.
            auto self = weakSelf.lock();
            if (!self) return;
            if (auto output = self->presenter_.lock()) output->finishingServiceProviders(std::move(result));
        });
}

}  // namespace quil
