#include "quil/wedding/home/WeddingCategoryPresenter.h"

#include "quil/wedding/WeddingMainCategory.h"
#include "quil/wedding/home/WeddingCategoryInteractorProtocol.h"
#include "quil/wedding/home/WeddingCategoryRouterProtocol.h"
#include "quil/wedding/home/WeddingCategoryViewProtocol.h"

#include <string>
#include <utility>

namespace quil {

std::shared_ptr<WeddingCategoryPresenter> WeddingCategoryPresenter::make(
    const std::shared_ptr<WeddingCategoryViewProtocol>& view, std::shared_ptr<WeddingCategoryRouterProtocol> router,
    std::shared_ptr<WeddingCategoryInteractorProtocol> interactor) {
    auto presenter = std::make_shared<WeddingCategoryPresenter>(view, std::move(router), std::move(interactor));
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

WeddingCategoryPresenter::WeddingCategoryPresenter(const std::shared_ptr<WeddingCategoryViewProtocol>& view,
                                                   std::shared_ptr<WeddingCategoryRouterProtocol> router,
                                                   std::shared_ptr<WeddingCategoryInteractorProtocol> interactor)
    : view_(view), router_(std::move(router)), interactor_(std::move(interactor)) {}

void WeddingCategoryPresenter::viewDidLoad() {
    if (auto view = view_.lock()) view->initUI();
    askForCurrentPage();
}

void WeddingCategoryPresenter::refresh() { askForCurrentPage(); }

void WeddingCategoryPresenter::askForCurrentPage() {
    interactor_->getWeddingCategories(currentPage, weddingMainCategoryId);
}

std::optional<int> WeddingCategoryPresenter::categoriesCount() const {
    if (!categories_) return std::nullopt;
    return static_cast<int>(categories_->size());
}

const WeddingProvidersList* WeddingCategoryPresenter::categoryAt(int row) const {
    if (!categories_ || row < 0 || static_cast<std::size_t>(row) >= categories_->size()) return nullptr;
    return &(*categories_)[static_cast<std::size_t>(row)];
}

const WeddingProvider* WeddingCategoryPresenter::providerAt(int row, int item) const {
    const WeddingProvidersList* category = categoryAt(row);
    if (!category || !category->featuredWedding || item < 0 ||
        static_cast<std::size_t>(item) >= category->featuredWedding->size())
        return nullptr;
    return &(*category->featuredWedding)[static_cast<std::size_t>(item)];
}

// A category without a provider list keeps its placeholder cards; one with an empty list has none.
std::optional<int> WeddingCategoryPresenter::carProvidersCount(int for_) const {
    const WeddingProvidersList* category = categoryAt(for_);
    if (!category || !category->featuredWedding) return std::nullopt;
    return static_cast<int>(category->featuredWedding->size());
}

void WeddingCategoryPresenter::configureCarProviderCell(WeddingProviderCellProtocol& cell, int for_, int at) {
    const WeddingProvider* provider = providerAt(for_, at);
    if (!provider) {  // a position outside the list shows nothing
        cell.setProviderName("");
        cell.setImage("");
        cell.setRate("");
        cell.setnoOfBranches("");
        return;
    }
    cell.setProviderName(provider->name.value_or(""));
    cell.setImage(provider->logoUrl.value_or(""));
    cell.setRate(std::to_string(provider->rating));
    cell.setnoOfBranches(std::to_string(provider->locationCount));
}

void WeddingCategoryPresenter::configureCell(WeddingCategoryCellProtocol& cell, int at) {
    const WeddingProvidersList* category = categoryAt(at);
    cell.setServiceName(category ? category->categoryName : std::string());
}

void WeddingCategoryPresenter::loadMore() {
    if (PagingState::loadMore(view_.lock().get())) askForCurrentPage();
}

// The provider page opens with the provider's own category, which may differ from the row's.
void WeddingCategoryPresenter::didItemSelected(int for_, int at) {
    const WeddingProvider* provider = providerAt(for_, at);
    if (provider && provider->id && provider->categoryId) router_->navigateToDetails(*provider->id, *provider->categoryId);
}

// A row without a category opens nothing: a list without its category would never load.
void WeddingCategoryPresenter::viewAllPressed(int for_) {
    const WeddingProvidersList* category = categoryAt(for_);
    if (!category) return;
    WeddingProvidersListArguments arguments;
    arguments.from = FromPage::ViewAll;
    arguments.catId = category->categoryId;
    arguments.catName = category->categoryName;
    router_->navigateToProvierList(arguments);
}

void WeddingCategoryPresenter::search(const std::string& for_) {
    WeddingProvidersListArguments arguments;
    arguments.from = FromPage::Search;
    arguments.searchText = for_;
    router_->navigateToProvierList(arguments);
}

void WeddingCategoryPresenter::filter() { router_->navigateToFilter(); }

void WeddingCategoryPresenter::categories(Result<WeddingProviderModel> result) {
    auto view = view_.lock();
    if (result.isFailure()) {
        pageFailed(view.get());
        if (view) view->showError(result.error());
        return;
    }
    WeddingProviderModel model = std::move(result).value();
    pageArrived(categories_, std::move(model.data), model.totalPages, view.get());
}

}  // namespace quil
