/*
 * Asks the server for one page of wedding categories and routes the decoded reply to the output's
 * categories method.
 */
#include "quil/wedding/home/WeddingCategoryInteractor.h"

#include "quil/ui/paging/PagingState.h"
#include "quil/wedding/home/WeddingCategoryInteractorOutputProtocol.h"

#include <utility>

namespace quil {

void WeddingCategoryInteractor::getWeddingCategories(int currentPage, int catId) {
    // The page size is PagingState's shared default, so the request and the presenter's paging
    // agree on how long a page is.
    const Parameters params{
        {"page", currentPage}, {"pageSize", PagingState::defaultPageSize}, {"MainCategoryId", catId}};
    client()->executeQuery<WeddingProviderModel>(
        params, APIRouter::getWeddingServiceCategories(), weak_from_this(),
        toOutput<WeddingProviderModel>(&WeddingCategoryInteractorOutputProtocol::categories));
}

}  // namespace quil
