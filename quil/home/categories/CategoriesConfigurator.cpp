#include "quil/home/categories/CategoriesConfigurator.h"

#include "quil/home/categories/CategoriesInteractor.h"
#include "quil/home/categories/CategoriesPresenter.h"
#include "quil/home/categories/CategoriesRouter.h"
#include "quil/home/categories/CategoriesVC.h"

namespace quil {

void CategoriesConfigurator::configure(const std::shared_ptr<CategoriesVC>& vc) {
    auto router = std::make_shared<CategoriesRouter>(vc);
    auto interactor = std::make_shared<CategoriesInteractor>();
    vc->presenter = CategoriesPresenter::make(vc, router, interactor);
}

}  // namespace quil
