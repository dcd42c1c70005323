/*
 * Builds the medical-categories module around a given screen and stores the resulting presenter on
 * it, so the screen owns its module.
 */
#include "quil/home/categories/CategoriesConfigurator.h"

#include "quil/core/AssembleModule.h"
#include "quil/home/categories/CategoriesInteractor.h"
#include "quil/home/categories/CategoriesPresenter.h"
#include "quil/home/categories/CategoriesRouter.h"
#include "quil/home/categories/CategoriesVC.h"

namespace quil {

void CategoriesConfigurator::configure(const std::shared_ptr<CategoriesVC>& vc) {
    vc->presenter = assembleModule<CategoriesPresenter, CategoriesRouter>(vc, std::make_shared<CategoriesInteractor>());
}

}  // namespace quil
