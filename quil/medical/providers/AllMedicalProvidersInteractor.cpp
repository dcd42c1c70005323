#include "quil/medical/providers/AllMedicalProvidersInteractor.h"

#include "quil/medical/providers/AllMedicalProvidersInteractorOutputProtocol.h"
#include "quil/ui/paging/PagingState.h"

#include <utility>

namespace quil {

AllMedicalProvidersInteractor::AllMedicalProvidersInteractor(APICLient client) : client_(std::move(client)) {}

void AllMedicalProvidersInteractor::viewDidLoad(
    const std::shared_ptr<AllMedicalProvidersInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void AllMedicalProvidersInteractor::getAllMedicalProviders(int catId, int currentPage) {
    const Parameters params{{"categoryId", catId}, {"page", currentPage}, {"pageSize", PagingState::defaultPageSize}};
    std::weak_ptr<AllMedicalProvidersInteractor> weakSelf = weak_from_this();
    client_.executeQuery<CatMedicalProviderModel>({}, APIRouter::SearchMedicalProviderListAutoComplete(params), weakSelf,
                                                 [weakSelf](Result<CatMedicalProviderModel> result) {
                                                     // A module that is gone drops its late reply.
                                                     auto self = weakSelf.lock();
                                                     if (!self) return;
                                                     if (auto output = self->presenter_.lock())
                                                         output->allMedicalProviders(std::move(result));
                                                 });
}

}  // namespace quil
