#include "quil/medical/operations/AllOperationInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/medical/operations/AllOperationInteractorOutputProtocol.h"
#include "quil/ui/paging/PagingState.h"

#include <utility>

namespace quil {

void AllOperationInteractor::viewDidLoad(const std::shared_ptr<AllOperationInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void AllOperationInteractor::getAllOperations(int catId, int currentPage) {
    const Parameters params{{"page", currentPage}, {"pageSize", PagingState::defaultPageSize}, {"id", catId}};
    std::weak_ptr<AllOperationInteractor> weakSelf = weak_from_this();
    APICLient().executeQuery<medical::SubCategoryModel>({}, APIRouter::getSubCategoriesList(params), weakSelf,
                                                       [weakSelf](Result<medical::SubCategoryModel> result) {
                                                           // A module that is gone drops its late reply.
                                                           auto self = weakSelf.lock();
                                                           if (!self) return;
                                                           if (auto output = self->presenter_.lock())
                                                               output->services(std::move(result));
                                                       });
}

}  // namespace quil
