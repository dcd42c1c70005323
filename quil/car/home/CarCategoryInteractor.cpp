#include "quil/car/home/CarCategoryInteractor.h"

#include "quil/car/home/CarCategoryInteractorOutputProtocol.h"
#include "quil/core/ReplyToOutput.h"
#include "quil/ui/paging/PagingState.h"

#include <utility>

namespace quil {

CarCategoryInteractor::CarCategoryInteractor(std::shared_ptr<APICLient> client) : client(std::move(client)) {}

void CarCategoryInteractor::viewDidLoad(const std::shared_ptr<CarCategoryInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void CarCategoryInteractor::getCarCategories(int currentPage, int catId) {
    const Parameters params{
        {"page", currentPage}, {"pageSize", PagingState::defaultPageSize}, {"MainCategoryId", catId}};
    client->executeQuery<CarProviderModel>(
        params, APIRouter::getCarServiceCategories(), weak_from_this(),
        replyToOutput<CarProviderModel>(weak_from_this(), &CarCategoryInteractor::presenter_,
                                        &CarCategoryInteractorOutputProtocol::categories));
}

}  // namespace quil
