/*
 * Adds the car home's own actions: search hands the text to openSearch, and filter asks the router
 * to open the filter.
 */
#include "quil/car/home/CarCategoryPresenter.h"

namespace quil {

void CarCategoryPresenter::search(const std::string& for_) { openSearch(for_); }

void CarCategoryPresenter::filter() { router()->navigateToFilter(); }

}  // namespace quil
