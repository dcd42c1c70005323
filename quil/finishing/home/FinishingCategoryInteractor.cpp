#include "quil/finishing/home/FinishingCategoryInteractor.h"

#include "quil/finishing/home/FinishingCategoryInteractorOutputProtocol.h"
#include "quil/ui/paging/PagingState.h"

#include <utility>

namespace quil {

FinishingCategoryInteractor::FinishingCategoryInteractor(std::shared_ptr<APICLient> client)
    : client(std::move(client)) {}

void FinishingCategoryInteractor::viewDidLoad(
    const std::shared_ptr<FinishingCategoryInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void FinishingCategoryInteractor::getFinishingCategories(int currentPage) {
    const Parameters params{{"page", currentPage}, {"pageSize", PagingState::defaultPageSize}};
    std::weak_ptr<FinishingCategoryInteractor> weakSelf = weak_from_this();
    client->executeQuery<FinishingCategoriesModel>(params, APIRouter::getFinishingCategories(),
                                                   [weakSelf](Result<FinishingCategoriesModel> result) {
                                                       // A module that is gone drops its late reply.
                                                       auto self = weakSelf.lock();
                                                       if (!self) return;
                                                       if (auto output = self->presenter_.lock())
                                                           output->categories(std::move(result));
                                                   });
}

}  // namespace quil
