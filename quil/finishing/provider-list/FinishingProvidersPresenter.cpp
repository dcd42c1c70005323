#include "quil/finishing/provider-list/FinishingProvidersPresenter.h"

#include "quil/core/NumberText.h"
#include "quil/finishing/provider-list/FinishingProvidersInteractorProtocol.h"
#include "quil/finishing/provider-list/FinishingProvidersRouterProtocol.h"
#include "quil/finishing/provider-list/FinishingProvidersViewProtocol.h"
#include "quil/ui/paging/ResultCountText.h"

#include "platform/foundation/Console.h"

#include <utility>

namespace quil {

std::shared_ptr<FinishingProvidersPresenter> FinishingProvidersPresenter::make(
    const std::shared_ptr<FinishingProvidersViewProtocol>& view,
    std::shared_ptr<FinishingProvidersRouterProtocol> router,
    std::shared_ptr<FinishingProvidersInteractorProtocol> interactor, const FinishingProvidersListArguments& arguments) {
    auto presenter =
        std::make_shared<FinishingProvidersPresenter>(view, std::move(router), std::move(interactor), arguments);
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

FinishingProvidersPresenter::FinishingProvidersPresenter(
    const std::shared_ptr<FinishingProvidersViewProtocol>& view,
    std::shared_ptr<FinishingProvidersRouterProtocol> router,
    std::shared_ptr<FinishingProvidersInteractorProtocol> interactor, const FinishingProvidersListArguments& arguments)
    : catId(arguments.catId),
      catName(arguments.catName),
      fromPage(arguments.from),
      searchText(arguments.searchText),
      view_(view),
      router_(std::move(router)),
      interactor_(std::move(interactor)) {}

void FinishingProvidersPresenter::viewDidLoad() {
    if (auto view = view_.lock()) view->initUI();
    getData(fromPage);
}

void FinishingProvidersPresenter::getData(FromPage from) {
    switch (from) {
        case FromPage::Search: interactor_->search(searchText.value_or(""), currentPage); break;
        case FromPage::Filter: break;
        case FromPage::ViewAll:
            if (catId) interactor_->getAllFinishingProviders(currentPage, *catId);
            break;
    }
}

std::optional<int> FinishingProvidersPresenter::providersCount() const {
    if (!providers) return std::nullopt;
    return static_cast<int>(providers->size());
}

const FinishingProvider* FinishingProvidersPresenter::providerAt(int row) const {
    if (!providers || row < 0 || static_cast<std::size_t>(row) >= providers->size()) return nullptr;
    return &(*providers)[static_cast<std::size_t>(row)];
}

void FinishingProvidersPresenter::configureCell(FinishingProviderListCellProtocol& cell, int at) {
    static const FinishingProvider none;
    const FinishingProvider* found = providerAt(at);
    const FinishingProvider& provider = found ? *found : none;
    cell.categoryName(provider.categoryName.value_or(""));
    cell.providerName(provider.name.value_or(""));
    cell.providerRate(NumberText::plainDecimal(provider.rating.value_or(0)));
    cell.providerImage(provider.logoUrl.value_or(""));
    cell.providerPrice(" " + NumberText::plainDecimal(provider.pricePerMeter.value_or(0)) + " " +
                       provider.pricingType.value_or("") + " ");
}

void FinishingProvidersPresenter::didItemSelected(int) {}

void FinishingProvidersPresenter::refresh() {}

void FinishingProvidersPresenter::viewAllPressed(int) {}

void FinishingProvidersPresenter::loadMore() {
    if (PagingState::loadMore(view_.lock().get())) getData(fromPage);
}

std::string FinishingProvidersPresenter::getCategoryName() const {
    switch (fromPage) {
        case FromPage::Search: return searchTitle;
        case FromPage::Filter: return "";
        case FromPage::ViewAll: return catName.value_or("");
    }
    return "";
}

void FinishingProvidersPresenter::calculateTotalRecord(std::int64_t total) {
    if (auto view = view_.lock()) view->totalResultCount(resultCountText(total, currentPage));
}

void FinishingProvidersPresenter::finishingServiceProviders(Result<FinishingProvidersListModel> result) {
    auto view = view_.lock();
    if (result.isFailure()) {
        pageFailed(view.get());
        if (view) view->showError(result.error());
        return;
    }
    FinishingProvidersListModel model = std::move(result).value();
    calculateTotalRecord(model.totalRecords.value_or(0));
    const std::optional<std::size_t> appended =
        pageArrived(providers, std::move(model.data), model.totalPages, view.get());
    // A further page that added nothing is still told to the screen, as an empty insertion.
    if (view && appended == std::size_t{0}) view->insertNewRows({});
}

}  // namespace quil
