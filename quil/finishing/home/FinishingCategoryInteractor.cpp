/*
 * Sends the finishing home's paged category request and passes the decoded reply to the output's
 * categories.
 */
#include "quil/finishing/home/FinishingCategoryInteractor.h"

#include "quil/finishing/home/FinishingCategoryInteractorOutputProtocol.h"
#include "quil/ui/paging/PagingState.h"

#include <utility>

namespace quil {

void FinishingCategoryInteractor::getFinishingCategories(int currentPage) {
    // The page size is PagingState's constant, the same one the presenter's paging rule uses, so
    // page counts agree.
    const Parameters params{{"page", currentPage}, {"pageSize", PagingState::defaultPageSize}};
    // Because of weak_from_this, a reply that arrives after the interactor is gone is dropped.
    client()->executeQuery<FinishingCategoriesModel>(
        params, APIRouter::getFinishingCategories(), weak_from_this(),
        toOutput<FinishingCategoriesModel>(&FinishingCategoryInteractorOutputProtocol::categories));
}

}  // namespace quil
