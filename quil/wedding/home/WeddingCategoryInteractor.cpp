#include "quil/wedding/home/WeddingCategoryInteractor.h"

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
    std::weak_ptr<WeddingCategoryInteractor> weakSelf = weak_from_this();
    client->executeQuery<WeddingProviderModel>(params, APIRouter::getWeddingServiceCategories(),
                                              weakSelf, [weakSelf](Result<WeddingProviderModel> result) {
                                                  // A module that is gone drops its late reply.
                                                  auto self = weakSelf.lock();
                                                  if (!self) return;
                                                  if (auto output = self->presenter_.lock())
                                                      output->categories(std::move(result));
                                              });
}

}  // namespace quil
