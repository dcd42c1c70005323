/*
 * Builds the query parameters for the two provider-list requests and sends both through one shared
 * sender. One request is by category and one is by search text, each with page, filter and the
 * default page size.
 */
#include "quil/finishing/provider-list/FinishingProvidersInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/finishing/provider-list/FinishingProviderInteractorOutputProtocol.h"
#include "quil/ui/paging/PagingState.h"

#include <utility>

namespace quil {

void FinishingProvidersInteractor::getAllFinishingProviders(int currentPage, std::int64_t catId) {
    getFinishingServiceProviders({{"page", currentPage},
                                  {"categoryId", static_cast<long long>(catId)},
                                  {"pageSize", PagingState::defaultPageSize}});
}

void FinishingProvidersInteractor::search(const std::string& for_, int currentPage) {
    // Search goes to the same category route as the category request; only the parameters differ.
    getFinishingServiceProviders({{"page", currentPage}, {"query", for_}, {"pageSize", PagingState::defaultPageSize}});
}

void FinishingProvidersInteractor::getFinishingServiceProviders(const Parameters& params) {
    // A new client is made for each request. The weak reference lets the reply be dropped if the
    // interactor is gone, and a delivered reply goes to the output's finishingServiceProviders.
    APICLient().executeQuery<FinishingProvidersListModel>(
        params, APIRouter::getFinishingServiceProvidersByCategoryId(), weak_from_this(),
        toOutput<FinishingProvidersListModel>(&FinishingProviderInteractorOutputProtocol::finishingServiceProviders));
}

}  // namespace quil
