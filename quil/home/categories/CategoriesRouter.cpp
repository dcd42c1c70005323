/*
 * Keeps the categories screen weakly, so the router never keeps it alive; categoriesVC() returns
 * null once the screen is gone.
 */
#include "quil/home/categories/CategoriesRouter.h"

#include "quil/home/categories/CategoriesVC.h"

namespace quil {

CategoriesRouter::CategoriesRouter(const std::shared_ptr<CategoriesVC>& categoriesVC) : categoriesVC_(categoriesVC) {}

std::shared_ptr<CategoriesVC> CategoriesRouter::categoriesVC() const { return categoriesVC_.lock(); }

}  // namespace quil
