/*
 * Builds a parameter map for each kind of provider list request and sends it through one private
 * send. Every reply is decoded as a CarProviderListModel and delivered to the output's
 * carServiceProviders.
 */
#include "quil/car/provider-list/CarProvidersListInteractor.h"

#include "quil/car/provider-list/CarProvidersListInteractorOutputProtocol.h"
#include "quil/core/APICLient.h"
#include "quil/ui/paging/PagingState.h"

namespace quil {

void CarProvidersListInteractor::getAllCarProviders(int currentPage, std::int64_t catId) {
    // The 64-bit category id is cast to long long before it becomes a parameter value.
    send({{"page", currentPage}, {"categoryId", static_cast<long long>(catId)},
          {"pageSize", PagingState::defaultPageSize}},
         APIRouter::getCarServiceProvidersByCategoryId());
}

// Search and filter share the CarServices route through carServices; only their parameters differ.
void CarProvidersListInteractor::search(const std::string& for_, int currentPage) {
    carServices({{"page", currentPage}, {"searchQuery", for_}, {"pageSize", PagingState::defaultPageSize}});
}

void CarProvidersListInteractor::filter(int currentPage, const CarFilterIds& ids) {
    // Absent ids leave their key out entirely. For example, brand 4 alone sends only page,
    // pageSize and brands=4.
    Parameters params{{"page", currentPage}, {"pageSize", PagingState::defaultPageSize}};
    if (ids.brandID) params.emplace("brands", static_cast<long long>(*ids.brandID));
    if (ids.locationID) params.emplace("locations", static_cast<long long>(*ids.locationID));
    if (ids.serviceID) params.emplace("services", static_cast<long long>(*ids.serviceID));
    carServices(params);
}

void CarProvidersListInteractor::carServices(const Parameters& params) { send(params, APIRouter::carServices()); }

void CarProvidersListInteractor::send(const Parameters& params, const APIRouter& endpoint) {
    // weak_from_this lets the request hold the interactor only weakly. toOutput routes the decoded
    // page to carServiceProviders.
    APICLient().executeQuery<CarProviderListModel>(
        params, endpoint, weak_from_this(),
        toOutput<CarProviderListModel>(&CarProvidersListInteractorOutputProtocol::carServiceProviders));
}

}  // namespace quil
