/*
 * Requests one page of a category's providers and sends the decoded reply to the output's
 * allMedicalProviders.
 */
#include "quil/medical/providers/AllMedicalProvidersInteractor.h"

#include "quil/ui/paging/PagingState.h"

namespace quil {

void AllMedicalProvidersInteractor::getAllMedicalProviders(int catId, int currentPage) {
    // The page size is PagingState's shared default, not a number of this screen.
    const Parameters params{{"categoryId", catId}, {"page", currentPage}, {"pageSize", PagingState::defaultPageSize}};
    client().executeQuery<CatMedicalProviderModel>(
        {}, APIRouter::SearchMedicalProviderListAutoComplete(params), weak_from_this(),
        toOutput<CatMedicalProviderModel>(&AllMedicalProvidersInteractorOutputProtocol::allMedicalProviders));
}

}  // namespace quil
