#include "quil/car/home/CarCategoryInteractor.h"

#include "quil/car/home/CarCategoryInteractorOutputProtocol.h"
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
    std::weak_ptr<CarCategoryInteractor> weakSelf = weak_from_this();
    client->executeQuery<CarProviderModel>(params, APIRouter::getCarServiceCategories(),
                                          weakSelf, [weakSelf](Result<CarProviderModel> result) {
                                              // A module that is gone drops its late reply.
                                              auto self = weakSelf.lock();
                                              if (!self) return;
                                              if (auto output = self->presenter_.lock())
                                                  output->categories(std::move(result));
                                          });
}

}  // namespace quil
