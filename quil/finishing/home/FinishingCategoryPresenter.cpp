#include "quil/finishing/home/FinishingCategoryPresenter.h"

#include "quil/core/NumberText.h"
#include "quil/finishing/home/FinishingCategoryInteractorProtocol.h"
#include "quil/finishing/home/FinishingCategoryRouterProtocol.h"
#include "quil/finishing/home/FinishingCategoryViewProtocol.h"

#include <string>
#include <utility>

namespace quil {

std::shared_ptr<FinishingCategoryPresenter> FinishingCategoryPresenter::make(
    const std::shared_ptr<FinishingCategoryViewProtocol>& view, std::shared_ptr<FinishingCategoryRouterProtocol> router,
    std::shared_ptr<FinishingCategoryInteractorProtocol> interactor) {
    auto presenter = std::make_shared<FinishingCategoryPresenter>(view, std::move(router), std::move(interactor));
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

FinishingCategoryPresenter::FinishingCategoryPresenter(const std::shared_ptr<FinishingCategoryViewProtocol>& view,
                                                       std::shared_ptr<FinishingCategoryRouterProtocol> router,
                                                       std::shared_ptr<FinishingCategoryInteractorProtocol> interactor)
    : view_(view), router_(std::move(router)), interactor_(std::move(interactor)) {}

void FinishingCategoryPresenter::viewDidLoad() {
    if (auto view = view_.lock()) view->initUI();
    askForCurrentPage();
}

void FinishingCategoryPresenter::refresh() { askForCurrentPage(); }

void FinishingCategoryPresenter::askForCurrentPage() { interactor_->getFinishingCategories(currentPage); }

std::optional<int> FinishingCategoryPresenter::categoriesCount() const {
    if (!categories_) return std::nullopt;
    return static_cast<int>(categories_->size());
}

const FinishingCategory* FinishingCategoryPresenter::categoryAt(int row) const {
    if (!categories_ || row < 0 || static_cast<std::size_t>(row) >= categories_->size()) return nullptr;
    return &(*categories_)[static_cast<std::size_t>(row)];
}

const FinishingProvider* FinishingCategoryPresenter::providerAt(int row, int item) const {
    const FinishingCategory* category = categoryAt(row);
    if (!category || item < 0 || static_cast<std::size_t>(item) >= category->finshingProviders.size()) return nullptr;
    return &category->finshingProviders[static_cast<std::size_t>(item)];
}

// A row past the list has no providers; while nothing has arrived the strips keep their placeholders.
std::optional<int> FinishingCategoryPresenter::carProvidersCount(int for_) const {
    if (!categories_) return std::nullopt;
    const FinishingCategory* category = categoryAt(for_);
    return category ? static_cast<int>(category->finshingProviders.size()) : 0;
}

void FinishingCategoryPresenter::configureCarProviderCell(FinishingProviderCellProtocol& cell, int for_, int at) {
    const FinishingProvider* provider = providerAt(for_, at);
    if (!provider) {  // a position outside the list shows nothing
        cell.setProviderName("");
        cell.setImage("");
        cell.setRate("");
        cell.startFrom("");
        return;
    }
    cell.setProviderName(provider->name.value_or(""));
    cell.setImage(provider->logoUrl.value_or(""));
    cell.setRate(NumberText::plainDecimal(provider->rating.value_or(0)));
    cell.startFrom(NumberText::plainDecimal(provider->pricePerMeter.value_or(0)) + " " +
                   provider->pricingType.value_or(""));
}

void FinishingCategoryPresenter::configureCell(FinishingCategoryCellProtocol& cell, int at) {
    const FinishingCategory* category = categoryAt(at);
    cell.subName(category ? category->name : std::string());
}

void FinishingCategoryPresenter::loadMore() {
    if (PagingState::loadMore(view_.lock().get())) askForCurrentPage();
}

void FinishingCategoryPresenter::didItemSelected(int for_, int at) {
    const FinishingProvider* provider = providerAt(for_, at);
    if (provider && provider->id) router_->navigateToDetails(*provider->id);
}

// A list without its category would never load, so a row past the list opens none.
void FinishingCategoryPresenter::viewAllPressed(int for_) {
    const FinishingCategory* category = categoryAt(for_);
    if (!category) return;
    FinishingProvidersListArguments arguments;
    arguments.from = FromPage::ViewAll;
    arguments.catId = category->id;
    arguments.catName = category->name;
    router_->navigateToProvierList(arguments);
}

void FinishingCategoryPresenter::search(const std::optional<std::string>& searchText) {
    if (!searchText) return;
    FinishingProvidersListArguments arguments;
    arguments.from = FromPage::Search;
    arguments.searchText = searchText;
    router_->navigateToProvierList(arguments);
}

void FinishingCategoryPresenter::categories(Result<FinishingCategoriesModel> result) {
    auto view = view_.lock();
    if (result.isFailure()) {
        pageFailed(view.get());
        if (view) view->showError(result.error());
        return;
    }
    FinishingCategoriesModel model = std::move(result).value();
    pageArrived(categories_, std::optional(std::move(model.data)), model.totalPages, view.get());
}

}  // namespace quil
