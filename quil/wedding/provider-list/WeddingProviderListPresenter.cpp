#include "quil/wedding/provider-list/WeddingProviderListPresenter.h"

#include "quil/ui/paging/ResultCountText.h"
#include "quil/wedding/provider-list/WeddingProviderListInteractorProtocol.h"
#include "quil/wedding/provider-list/WeddingProviderListRouterProtocol.h"
#include "quil/wedding/provider-list/WeddingProviderListViewProtocol.h"

#include "platform/foundation/Console.h"

#include <utility>

namespace quil {

std::shared_ptr<WeddingProviderListPresenter> WeddingProviderListPresenter::make(
    const std::shared_ptr<WeddingProviderListViewProtocol>& view,
    std::shared_ptr<WeddingProviderListRouterProtocol> router,
    std::shared_ptr<WeddingProviderListInteractorProtocol> interactor, const WeddingProvidersListArguments& arguments) {
    auto presenter =
        std::make_shared<WeddingProviderListPresenter>(view, std::move(router), std::move(interactor), arguments);
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

WeddingProviderListPresenter::WeddingProviderListPresenter(
    const std::shared_ptr<WeddingProviderListViewProtocol>& view,
    std::shared_ptr<WeddingProviderListRouterProtocol> router,
    std::shared_ptr<WeddingProviderListInteractorProtocol> interactor, const WeddingProvidersListArguments& arguments)
    : searchText(arguments.searchText),
      fromePage(arguments.from),
      catId(arguments.catId),
      catName(arguments.catName),
      entityName(arguments.entityName),
      categoryID(arguments.categoryID),
      cityID(arguments.cityID),
      view_(view),
      router_(std::move(router)),
      interactor_(std::move(interactor)) {
    // Unlike the homes, the list tells its screen about a further page that added nothing too.
    insertsEmptyPages = true;
}

void WeddingProviderListPresenter::viewDidLoad() {
    if (auto view = view_.lock()) view->initalSetup();
    getData(fromePage);
}

void WeddingProviderListPresenter::getData(FromPage from) {
    switch (from) {
        case FromPage::Search: interactor_->search(searchText.value_or(""), currentPage); break;
        case FromPage::Filter:
            interactor_->filter(currentPage, WeddingFilterChoices{entityName, cityID, categoryID});
            break;
        case FromPage::ViewAll:
            if (catId) interactor_->getAllWeddingProviders(currentPage, *catId);
            break;
    }
}

std::optional<int> WeddingProviderListPresenter::serviceCount() const {
    if (!weddingServiceProviders_) return std::nullopt;
    return static_cast<int>(weddingServiceProviders_->size());
}

const WeddingProvider* WeddingProviderListPresenter::providerAt(int row) const {
    if (!weddingServiceProviders_ || row < 0 || static_cast<std::size_t>(row) >= weddingServiceProviders_->size())
        return nullptr;
    return &(*weddingServiceProviders_)[static_cast<std::size_t>(row)];
}

void WeddingProviderListPresenter::configureCell(WeddingProviderListCellProtocol& cell, int at) {
    static const WeddingProvider none;
    const WeddingProvider* found = providerAt(at);
    const WeddingProvider& provider = found ? *found : none;
    cell.providerName(provider.name.value_or(""));
    cell.providerRate(std::to_string(provider.rating));
    cell.logoUrl(provider.logoUrl.value_or(""));
    cell.branches(std::to_string(provider.locationCount));
}

// The provider page opens with the provider's own category.
void WeddingProviderListPresenter::didItemSelected(int at) {
    const WeddingProvider* provider = providerAt(at);
    if (provider && provider->id && provider->categoryId) router_->navigateToDetails(*provider->id, *provider->categoryId);
}

void WeddingProviderListPresenter::loadMore() {
    if (PagingState::loadMore(view_.lock().get())) getData(fromePage);
}

std::string WeddingProviderListPresenter::getCategoryName() const {
    switch (fromePage) {
        case FromPage::Search: return searchTitle;
        case FromPage::Filter: return "";
        case FromPage::ViewAll: return catName.value_or("");
    }
    return "";
}

void WeddingProviderListPresenter::calculateTotalRecord(std::int64_t total) {
    if (auto view = view_.lock()) view->totalResultCount(resultCountText(total, currentPage));
}

void WeddingProviderListPresenter::weddingServiceProviders(Result<WeddingProviderListModel> result) {
    auto view = view_.lock();
    if (result.isFailure()) {
        print("error", result.error().localizedDescription());
        pageFailed(view.get());
        return;
    }
    WeddingProviderListModel model = std::move(result).value();
    calculateTotalRecord(model.totalRecords.value_or(0));
    pageArrived(weddingServiceProviders_, std::move(model.data), model.totalPages, view.get());
}

}  // namespace quil
