/*
 * Sends the filter request with the name, city and sub-category the presenter keeps.
 */
#include "quil/wedding/provider-list/WeddingProviderListPresenter.h"

namespace quil {

void WeddingProviderListPresenter::askFilteredPage(WeddingProviderListInteractorProtocol& interactor, int page) {
    interactor.filter(page, WeddingFilterChoices{entityName, cityID, categoryID});
}

}  // namespace quil
