/*
 * Adds the finishing home's own search rule to the shared strips presenter.
 */
#include "quil/finishing/home/FinishingCategoryPresenter.h"

namespace quil {

void FinishingCategoryPresenter::search(const std::optional<std::string>& searchText) {
    if (searchText) openSearch(*searchText);
}

}  // namespace quil
