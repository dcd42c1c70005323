/*
 * Requests one page of a category's operations and sends the decoded reply to the output's
 * services method.
 */
#include "quil/medical/operations/AllOperationInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/medical/operations/AllOperationInteractorOutputProtocol.h"
#include "quil/ui/paging/PagingState.h"

namespace quil {

void AllOperationInteractor::getAllOperations(int catId, int currentPage) {
    // The page size comes from PagingState's default, so it matches the size the presenter's
    // paging works with.
    const Parameters params{{"page", currentPage}, {"pageSize", PagingState::defaultPageSize}, {"id", catId}};
    APICLient().executeQuery<medical::SubCategoryModel>(
        {}, APIRouter::getSubCategoriesList(params), weak_from_this(),
        toOutput<medical::SubCategoryModel>(&AllOperationInteractorOutputProtocol::services));
}

}  // namespace quil
