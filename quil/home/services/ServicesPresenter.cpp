/*
 * The main-categories presenter. `make` builds it and registers it as the interactor's output.
 * viewDidLoad prepares the screen, adds the pull control and sends the first request. Each reply
 * goes through `services`: it ends the pull, then shows the error or replaces the list and reloads
 * the grid. Cell filling and selection read the list by row through serviceAt.
 */
#include "quil/home/services/ServicesPresenter.h"

#include "quil/core/ElementAt.h"
#include "quil/home/services/ServicesInteractorProtocol.h"
#include "quil/home/services/ServicesRouterProtocol.h"
#include "quil/home/services/ServicesViewProtocol.h"

namespace quil {

std::shared_ptr<ServicesPresenter> ServicesPresenter::make(const std::shared_ptr<ServicesViewProtocol>& view,
                                                           std::shared_ptr<ServicesRouterProtocol> router,
                                                           std::shared_ptr<ServicesInteractorProtocol> interactor) {
    auto presenter = std::make_shared<ServicesPresenter>(view, std::move(router), std::move(interactor));
    // Registration needs the presenter's own shared_ptr, which its constructor cannot yet hand
    // out.
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

ServicesPresenter::ServicesPresenter(const std::shared_ptr<ServicesViewProtocol>& view,
                                     std::shared_ptr<ServicesRouterProtocol> router,
                                     std::shared_ptr<ServicesInteractorProtocol> interactor)
    : view_(view), router_(std::move(router)), interactor_(std::move(interactor)) {}

void ServicesPresenter::viewDidLoad() {
    if (auto view = view_.lock()) {
        view->initUI();
        // The refresh control is installed before the request, so the reply's stopRefresher has a
        // control to end.
        view->pullToRefresh();
    }
    interactor_->getServices();
}

// The list stays on screen until the reply replaces it.
void ServicesPresenter::refresh() { interactor_->getServices(); }

std::optional<int> ServicesPresenter::serviceCount() const {
    if (!services_) return std::nullopt;
    // A reply with no categories gives 0, not none, so the grid stops showing placeholders.
    return static_cast<int>(services_->size());
}

const Services* ServicesPresenter::serviceAt(int row) const {
    return elementAt(services_, row);
}

void ServicesPresenter::configureCell(ServiceCellProtocol& cell, int at) {
    const Services* service = serviceAt(at);
    // A row with no entry gets an empty image and name, so a reused cell keeps no old contents.
    cell.setServiceImage(service ? service->image : std::string());
    cell.setServiceName(service ? service->name.value_or("") : std::string());
}

void ServicesPresenter::didItemSelected(int at) {
    const Services* service = serviceAt(at);
    if (!service) return;
    // Only the category type goes to the screen, which picks the vertical.
    if (auto view = view_.lock()) view->clickOnService(service->type);
}

void ServicesPresenter::services(Result<ServicesModel> result) {
    auto view = view_.lock();
    // Every reply ends the pull, a failing one too: otherwise the control would stay refreshing
    // and could never be pulled again.
    if (view) view->stopRefresher();
    if (result.isFailure()) {
        if (view) view->showError(result.error());
        return;
    }
    // A failure returned above, so the previous list stays; a success replaces it whole.
    services_ = std::move(result).value().data;
    if (view) view->reloadCollectionView();
}

}  // namespace quil
