/*
 * Supplies the filter request for the shared list presenter.
 */
#include "quil/car/provider-list/CarProvidersListPresenter.h"

namespace quil {

void CarProvidersListPresenter::askFilteredPage(CarProvidersListInteractorProtocol& interactor, int page) {
    // CarFilterIds is filled by position, in the order brand, location, service.
    interactor.filter(page, CarFilterIds{brandID, locationID, serviceID});
}

}  // namespace quil
