#include "quil/home/categories/CategoriesInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/core/enums/MainCategoriesEnum.h"
#include "quil/home/categories/CategoriesInteractorOutputProtocol.h"

namespace quil {

void CategoriesInteractor::viewDidLoad(const std::shared_ptr<CategoriesInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void CategoriesInteractor::getCategories() {
    const Parameters params{{"maincategoryId", rawValue(MainCategoriesEnum::Health)}};
    std::weak_ptr<CategoriesInteractor> weakSelf = weak_from_this();
    APICLient().executeQuery<CategoriesModel>(params, APIRouter::categories(), weakSelf, [weakSelf](Result<CategoriesModel> result) {
        // A module that is gone drops its late reply.
        auto self = weakSelf.lock();
        if (!self) return;
        if (auto presenter = self->presenter_.lock()) presenter->categories(std::move(result));
    });
}

}  // namespace quil
