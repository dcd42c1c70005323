/*
 * Sends one categories query per call, keyed by the Health main category's raw value; toOutput
 * turns the reply into a call of the output's categories method.
 */
#include "quil/home/categories/CategoriesInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/core/enums/MainCategoriesEnum.h"
#include "quil/home/categories/CategoriesInteractorOutputProtocol.h"

namespace quil {

void CategoriesInteractor::getCategories() {
    const Parameters params{{"maincategoryId", rawValue(MainCategoriesEnum::Health)}};
    APICLient().executeQuery<CategoriesModel>(
        params, APIRouter::categories(), weak_from_this(),
        toOutput<CategoriesModel>(&CategoriesInteractorOutputProtocol::categories));
}

}  // namespace quil
