#include "quil/finishing/home/FinishingCategoryInteractor.h"

#include "quil/core/ReplyToOutput.h"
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
    client->executeQuery<FinishingCategoriesModel>(
        params, APIRouter::getFinishingCategories(), weak_from_this(),
        replyToOutput<FinishingCategoriesModel>(weak_from_this(), &FinishingCategoryInteractor::presenter_,
                                                &FinishingCategoryInteractorOutputProtocol::categories));
}

}  // namespace quil
