/*
 * Requests one page of car-service categories through the injected client and routes the parsed
 * CarProviderModel to the output's categories.
 */
#include "quil/car/home/CarCategoryInteractor.h"

#include "quil/car/home/CarCategoryInteractorOutputProtocol.h"
#include "quil/ui/paging/PagingState.h"

#include <utility>

namespace quil {

// Example: currentPage 2 sends page=2, the default page size and the given MainCategoryId. The
// interactor is passed weakly as the request's owner.
void CarCategoryInteractor::getCarCategories(int currentPage, int catId) {
    const Parameters params{
        {"page", currentPage}, {"pageSize", PagingState::defaultPageSize}, {"MainCategoryId", catId}};
    client()->executeQuery<CarProviderModel>(
        params, APIRouter::getCarServiceCategories(), weak_from_this(),
        toOutput<CarProviderModel>(&CarCategoryInteractorOutputProtocol::categories));
}

}  // namespace quil
