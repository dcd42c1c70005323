/*
 * Turns each provider-list request into query parameters and sends every one through
 * weddingServices to the same endpoint, with the reply going to the output's
 * weddingServiceProviders.
 */
#include "quil/wedding/provider-list/WeddingProviderListInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/ui/paging/PagingState.h"
#include "quil/wedding/provider-list/WeddingProviderListInteractorOutputProtocol.h"

#include <utility>

namespace quil {

void WeddingProviderListInteractor::getAllWeddingProviders(int currentPage, std::int64_t catId) {
    weddingServices({{"page", currentPage}, {"CategoryId", static_cast<long long>(catId)},
                     {"pageSize", PagingState::defaultPageSize}});
}

void WeddingProviderListInteractor::search(const std::string& for_, int currentPage) {
    weddingServices({{"page", currentPage}, {"Query", for_}, {"pageSize", PagingState::defaultPageSize}});
}

void WeddingProviderListInteractor::filter(int currentPage, const WeddingFilterChoices& choices) {
    Parameters params{{"page", currentPage}, {"pageSize", PagingState::defaultPageSize}};
    // Only the choices that are present are added; for example, cityID 4 alone gives page,
    // pageSize and CityId=4.
    if (choices.categoryID) params.emplace("CategoryId", static_cast<long long>(*choices.categoryID));
    if (choices.cityID) params.emplace("CityId", static_cast<long long>(*choices.cityID));
    // An empty name is still present and is sent as an empty Query.
    if (choices.entityName) params.emplace("Query", *choices.entityName);
    weddingServices(params);
}

void WeddingProviderListInteractor::weddingServices(const Parameters& params) {
    // weak_from_this lets the reply be dropped if the interactor is freed before it arrives.
    APICLient().executeQuery<WeddingProviderListModel>(
        params, APIRouter::getWeddingProvidersByCategoryId(), weak_from_this(),
        toOutput<WeddingProviderListModel>(&WeddingProviderListInteractorOutputProtocol::weddingServiceProviders));
}

}  // namespace quil
