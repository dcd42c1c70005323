#include "quil/medical/operations/AllOperationInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/medical/operations/AllOperationInteractorOutputProtocol.h"
#include "quil/ui/paging/PagingState.h"

#include <string>

namespace quil {

void AllOperationInteractor::getAllOperations(int catId, int currentPage) {
    const Parameters params{{"page", currentPage}, {"pageSize", PagingState::defaultPageSize}};
    APICLient().executeQuery<medical::SubCategoryModel>(
        params, APIRouter::getSubCategoriesList(std::to_string(catId)), weak_from_this(),
        toOutput<medical::SubCategoryModel>(&AllOperationInteractorOutputProtocol::services));
}

}  // namespace quil
