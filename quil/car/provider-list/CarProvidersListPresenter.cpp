#include "quil/car/provider-list/CarProvidersListPresenter.h"

#include "quil/car/provider-list/CarProvidersListInteractorProtocol.h"
#include "quil/car/provider-list/CarProvidersListRouterProtocol.h"
#include "quil/car/provider-list/CarProvidersListViewProtocol.h"
#include "quil/ui/paging/ResultCountText.h"

#include "platform/foundation/Console.h"

#include <utility>

namespace quil {

std::shared_ptr<CarProvidersListPresenter> CarProvidersListPresenter::make(
    const std::shared_ptr<CarProvidersListViewProtocol>& view, std::shared_ptr<CarProvidersListRouterProtocol> router,
    std::shared_ptr<CarProvidersListInteractorProtocol> interactor, const CarProvidersListArguments& arguments) {
    auto presenter =
        std::make_shared<CarProvidersListPresenter>(view, std::move(router), std::move(interactor), arguments);
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

CarProvidersListPresenter::CarProvidersListPresenter(const std::shared_ptr<CarProvidersListViewProtocol>& view,
                                                     std::shared_ptr<CarProvidersListRouterProtocol> router,
                                                     std::shared_ptr<CarProvidersListInteractorProtocol> interactor,
                                                     const CarProvidersListArguments& arguments)
    : searchText(arguments.searchText),
      fromePage(arguments.from),
      catId(arguments.catId),
      catName(arguments.catName),
      brandID(arguments.brandID),
      serviceID(arguments.serviceID),
      locationID(arguments.locationID),
      view_(view),
      router_(std::move(router)),
      interactor_(std::move(interactor)) {}

void CarProvidersListPresenter::viewDidLoad() {
    if (auto view = view_.lock()) view->initalSetup();
    getData(fromePage);
}

void CarProvidersListPresenter::getData(FromPage from) {
    switch (from) {
        case FromPage::Search: interactor_->search(searchText.value_or(""), currentPage); break;
        case FromPage::Filter: interactor_->filter(currentPage, CarFilterIds{brandID, locationID, serviceID}); break;
        case FromPage::ViewAll:
            // Without a category there is nothing to ask for.
            if (catId) interactor_->getAllCarProviders(currentPage, *catId);
            break;
    }
}

std::optional<int> CarProvidersListPresenter::serviceCount() const {
    if (!carServiceProviders_) return std::nullopt;
    return static_cast<int>(carServiceProviders_->size());
}

const CarProvider* CarProvidersListPresenter::providerAt(int row) const {
    if (!carServiceProviders_ || row < 0 || static_cast<std::size_t>(row) >= carServiceProviders_->size())
        return nullptr;
    return &(*carServiceProviders_)[static_cast<std::size_t>(row)];
}

void CarProvidersListPresenter::configureCell(CarProviderListCellProtocol& cell, int at) {
    static const CarProvider none;
    const CarProvider* found = providerAt(at);
    const CarProvider& provider = found ? *found : none;
    cell.providerName(provider.name.value_or(""));
    cell.providerRate(std::to_string(provider.rating));
    cell.logoUrl(provider.logoUrl.value_or(""));
    cell.branches(std::to_string(provider.locationCount));
}

void CarProvidersListPresenter::didItemSelected(int at) {
    const CarProvider* provider = providerAt(at);
    if (provider && provider->id) router_->navigateToDetails(*provider->id);
}

void CarProvidersListPresenter::loadMore() {
    if (PagingState::loadMore(view_.lock().get())) getData(fromePage);
}

std::string CarProvidersListPresenter::getCategoryName() const {
    switch (fromePage) {
        case FromPage::Search: return searchTitle;
        case FromPage::Filter: return filterTitle;
        case FromPage::ViewAll: return catName.value_or("");
    }
    return "";
}

void CarProvidersListPresenter::calculateTotalRecord(std::int64_t total) {
    if (auto view = view_.lock()) view->totalResultCount(resultCountText(total, currentPage));
}

void CarProvidersListPresenter::carServiceProviders(Result<CarProviderListModel> result) {
    auto view = view_.lock();
    if (result.isFailure()) {
        print("error");
        pageFailed(view.get());
        return;
    }
    CarProviderListModel model = std::move(result).value();
    calculateTotalRecord(model.totalRecords.value_or(0));
    pageArrived(carServiceProviders_, std::move(model.data), model.totalPages, view.get());
}

}  // namespace quil
