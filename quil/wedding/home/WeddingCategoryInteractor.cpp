#include "quil/wedding/home/WeddingCategoryInteractor.h"

#include "quil/core/ReplyToOutput.h"
#include "quil/ui/paging/PagingState.h"
#include "quil/wedding/home/WeddingCategoryInteractorOutputProtocol.h"

#include <utility>

namespace quil {

WeddingCategoryInteractor::WeddingCategoryInteractor(std::shared_ptr<APICLient> client) : client(std::move(client)) {}

void WeddingCategoryInteractor::viewDidLoad(const std::shared_ptr<WeddingCategoryInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void WeddingCategoryInteractor::getWeddingCategories(int currentPage, int catId) {
    const Parameters params{
        {"page", currentPage}, {"pageSize", PagingState::defaultPageSize}, {"MainCategoryId", catId}};
    client->executeQuery<WeddingProviderModel>(
        params, APIRouter::getWeddingServiceCategories(), weak_from_this(),
        replyToOutput<WeddingProviderModel>(weak_from_this(), &WeddingCategoryInteractor::presenter_,
                                            &WeddingCategoryInteractorOutputProtocol::categories));
}

}  // namespace quil
