/*
 * Passes the home's search text to openSearch and its filter button to the router.
 */
#include "quil/wedding/home/WeddingCategoryPresenter.h"

namespace quil {

void WeddingCategoryPresenter::search(const std::string& for_) { openSearch(for_); }

void WeddingCategoryPresenter::filter() { router()->navigateToFilter(); }

}  // namespace quil
