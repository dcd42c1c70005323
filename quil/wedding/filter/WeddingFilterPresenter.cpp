/*
 * Presenter of the filter module. make builds it and registers it with the interactor; viewDidLoad
 * has the screen set up its drop-downs, then starts the request; preFilter passes the reply's
 * lists to the screen; the filter button goes straight to the router. The screen is held weakly,
 * the router and interactor strongly, so the presenter never keeps its screen alive.
 */
#include "quil/wedding/filter/WeddingFilterPresenter.h"

#include "quil/wedding/filter/WeddingFilterInteractorProtocol.h"
#include "quil/wedding/filter/WeddingFilterRouterProtocol.h"
#include "quil/wedding/filter/WeddingFilterViewProtocol.h"

#include <utility>

namespace quil {

std::shared_ptr<WeddingFilterPresenter> WeddingFilterPresenter::make(
    const std::shared_ptr<WeddingFilterViewProtocol>& view, std::shared_ptr<WeddingFilterRouterProtocol> router,
    std::shared_ptr<WeddingFilterInteractorProtocol> interactor) {
    auto presenter = std::make_shared<WeddingFilterPresenter>(view, std::move(router), std::move(interactor));
    // Registration needs the finished shared_ptr, so it happens here rather than in the
    // constructor, where shared_from_this cannot be used.
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

WeddingFilterPresenter::WeddingFilterPresenter(const std::shared_ptr<WeddingFilterViewProtocol>& view,
                                               std::shared_ptr<WeddingFilterRouterProtocol> router,
                                               std::shared_ptr<WeddingFilterInteractorProtocol> interactor)
    : view_(view), router_(std::move(router)), interactor_(std::move(interactor)) {}

void WeddingFilterPresenter::viewDidLoad() {
    // Setup comes first so the drop-downs have their anchors and style before updateCities and
    // updateCategories fill them.
    if (auto view = view_.lock()) view->initalSetup();
    interactor_->getPreFilter();
}

void WeddingFilterPresenter::stopRequests() { interactor_->stopRequests(); }

void WeddingFilterPresenter::fiterPressed(const WeddingFilterChoices& choices) {
    router_->navigateToProvierList(choices);
}

void WeddingFilterPresenter::preFilter(Result<WeddingFilterModel> result) {
    if (result.isFailure()) {
        if (auto view = view_.lock()) view->showError(result.error());
        return;
    }
    const std::optional<WeddingFilter>& data = result.value().data;
    auto view = view_.lock();
    // No data or no screen means nothing is shown; status is not consulted here.
    if (!data || !view) return;
    // Categories, then cities, then provider names, each as a copy the screen may keep.
    view->updateCategories(data->categories.value_or(std::vector<WeddingCategory>{}));
    view->updateCities(data->cities.value_or(std::vector<Cities>{}));
    view->updateProviderList(data->weddingProviderList.value_or(std::vector<WeedingProviderList>{}));
}

}  // namespace quil
