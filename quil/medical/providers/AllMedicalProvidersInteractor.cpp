#include "quil/medical/providers/AllMedicalProvidersInteractor.h"

#include "quil/core/ReplyToOutput.h"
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
    client_.executeQuery<CatMedicalProviderModel>(
        params, APIRouter::SearchMedicalProviderListAutoComplete(), weak_from_this(),
        replyToOutput<CatMedicalProviderModel>(weak_from_this(), &AllMedicalProvidersInteractor::presenter_,
                                               &AllMedicalProvidersInteractorOutputProtocol::allMedicalProviders));
}

}  // namespace quil
