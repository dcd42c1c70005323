#include "quil/home/categories/CategoriesInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/core/ReplyToOutput.h"
#include "quil/core/enums/MainCategoriesEnum.h"
#include "quil/home/categories/CategoriesInteractorOutputProtocol.h"

namespace quil {

void CategoriesInteractor::viewDidLoad(const std::shared_ptr<CategoriesInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void CategoriesInteractor::getCategories() {
    const Parameters params{{"maincategoryId", rawValue(MainCategoriesEnum::Health)}};
    APICLient().executeQuery<CategoriesModel>(
        params, APIRouter::categories(), weak_from_this(),
        replyToOutput<CategoriesModel>(weak_from_this(), &CategoriesInteractor::presenter_,
                                       &CategoriesInteractorOutputProtocol::categories));
}

}  // namespace quil
