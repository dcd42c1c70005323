/*
 * Drives the filter screen. make builds the presenter and registers it with the interactor;
 * viewDidLoad sets up the drop-downs and asks for the lists; preCarService passes the reply's
 * three lists to the screen. The screen is held weakly and router and interactor strongly, so the
 * presenter never keeps its screen alive. A search turns the chosen ids into provider list
 * arguments marked as coming from the filter.
 */
#include "quil/car/filter/CarFilterPresenter.h"

#include "quil/car/CarMainCategory.h"
#include "quil/car/filter/CarFilterInteractorProtocol.h"
#include "quil/car/filter/CarFilterPresenterViewProtocol.h"
#include "quil/car/filter/CarFilterRouterProtocol.h"

#include <utility>

namespace quil {

std::shared_ptr<CarFilterPresenter> CarFilterPresenter::make(const std::shared_ptr<CarFilterPresenterViewProtocol>& view,
                                                             std::shared_ptr<CarFilterRouterProtocol> router,
                                                             std::shared_ptr<CarFilterInteractorProtocol> interactor) {
    auto presenter = std::make_shared<CarFilterPresenter>(view, std::move(router), std::move(interactor));
    // Registration needs a shared_ptr to the presenter, which exists only after make_shared, so it
    // cannot happen in the constructor.
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

CarFilterPresenter::CarFilterPresenter(const std::shared_ptr<CarFilterPresenterViewProtocol>& view,
                                       std::shared_ptr<CarFilterRouterProtocol> router,
                                       std::shared_ptr<CarFilterInteractorProtocol> interactor)
    : view_(view), router_(std::move(router)), interactor_(std::move(interactor)) {}

void CarFilterPresenter::viewDidLoad() {
    // The drop-downs are set up before the request so their anchors are in place when the lists
    // arrive. Without a screen, only the request goes out.
    if (auto view = view_.lock()) view->initalSetup();
    interactor_->getPreFilter(carMainCategoryId);
}

void CarFilterPresenter::stopRequests() { interactor_->stopRequests(); }

void CarFilterPresenter::fiterPressed(const CarFilterIds& ids) {
    CarProvidersListArguments arguments;
    arguments.from = FromPage::Filter;
    arguments.brandID = ids.brandID;
    arguments.locationID = ids.locationID;
    arguments.serviceID = ids.serviceID;
    router_->navigateToProvierList(arguments);
}

void CarFilterPresenter::preCarService(Result<CarFilterModel> result) {
    auto view = view_.lock();
    // A failure reaches the screen only if it still exists. A success with no data, or with the
    // screen gone, changes nothing.
    if (result.isFailure()) {
        if (view) view->showError(result.error());
        return;
    }
    const std::optional<CarFilterData>& data = result.value().data;
    if (!data || !view) return;
    // A missing list is passed as an empty one. loadData comes after all three updates, so the
    // names of choices still held are written back against the new tables.
    view->updatebrands(data->brands.value_or(std::vector<CarBrand>{}));
    view->updateCities(data->cities.value_or(std::vector<Cities>{}));
    view->updateServices(data->categories.value_or(std::vector<CarService>{}));
    view->loadData();
}

}  // namespace quil
