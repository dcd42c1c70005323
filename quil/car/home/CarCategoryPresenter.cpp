#include "quil/car/home/CarCategoryPresenter.h"

#include "quil/car/CarMainCategory.h"
#include "quil/car/home/CarCategorViewProtocol.h"
#include "quil/car/home/CarCategoryInteractorProtocol.h"
#include "quil/car/home/CarCategoryRouterProtocol.h"

#include <string>
#include <utility>

namespace quil {

std::shared_ptr<CarCategoryPresenter> CarCategoryPresenter::make(
    const std::shared_ptr<CarCategorViewProtocol>& view, std::shared_ptr<CarCategoryRouterProtocol> router,
    std::shared_ptr<CarCategoryInteractorProtocol> interactor) {
    auto presenter = std::make_shared<CarCategoryPresenter>(view, std::move(router), std::move(interactor));
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

CarCategoryPresenter::CarCategoryPresenter(const std::shared_ptr<CarCategorViewProtocol>& view,
                                           std::shared_ptr<CarCategoryRouterProtocol> router,
                                           std::shared_ptr<CarCategoryInteractorProtocol> interactor)
    : view_(view), router_(std::move(router)), interactor_(std::move(interactor)) {}

void CarCategoryPresenter::viewDidLoad() {
    if (auto view = view_.lock()) view->initUI();
    askForCurrentPage();
}

void CarCategoryPresenter::refresh() { askForCurrentPage(); }

void CarCategoryPresenter::askForCurrentPage() { interactor_->getCarCategories(currentPage, carMainCategoryId); }

std::optional<int> CarCategoryPresenter::categoriesCount() const {
    if (!categories_) return std::nullopt;
    return static_cast<int>(categories_->size());
}

const CarProvidersList* CarCategoryPresenter::categoryAt(int row) const {
    if (!categories_ || row < 0 || static_cast<std::size_t>(row) >= categories_->size()) return nullptr;
    return &(*categories_)[static_cast<std::size_t>(row)];
}

const CarProvider* CarCategoryPresenter::providerAt(int row, int item) const {
    const CarProvidersList* category = categoryAt(row);
    if (!category || item < 0 || static_cast<std::size_t>(item) >= category->carServiceProviders.size())
        return nullptr;
    return &category->carServiceProviders[static_cast<std::size_t>(item)];
}

std::optional<int> CarCategoryPresenter::carProvidersCount(int for_) const {
    if (!categories_) return std::nullopt;
    const CarProvidersList* category = categoryAt(for_);
    return category ? static_cast<int>(category->carServiceProviders.size()) : 0;
}

void CarCategoryPresenter::configureCarProviderCell(CarProviderCellProtocol& cell, int for_, int at) {
    const CarProvider* provider = providerAt(for_, at);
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

void CarCategoryPresenter::configureCell(CarCategoryCellProtocol& cell, int at) {
    const CarProvidersList* category = categoryAt(at);
    cell.setServiceName(category ? category->name : std::string());
}

void CarCategoryPresenter::loadMore() {
    if (PagingState::loadMore(view_.lock().get())) askForCurrentPage();
}

void CarCategoryPresenter::didItemSelected(int for_, int at) {
    const CarProvider* provider = providerAt(for_, at);
    if (provider && provider->id) router_->navigateToDetails(*provider->id);
}

void CarCategoryPresenter::viewAllPressed(int for_) {
    const CarProvidersList* category = categoryAt(for_);
    if (!category) return;  // no category at that row: nothing to open
    CarProvidersListArguments arguments;
    arguments.from = FromPage::ViewAll;
    arguments.catId = category->id;
    arguments.catName = category->name;
    router_->navigateToProvierList(arguments);
}

void CarCategoryPresenter::search(const std::string& for_) {
    CarProvidersListArguments arguments;
    arguments.from = FromPage::Search;
    arguments.searchText = for_;
    router_->navigateToProvierList(arguments);
}

void CarCategoryPresenter::filter() { router_->navigateToFilter(); }

void CarCategoryPresenter::categories(Result<CarProviderModel> result) {
    auto view = view_.lock();
    if (result.isFailure()) {
        pageFailed(view.get());
        if (view) view->showError(result.error());
        return;
    }
    CarProviderModel model = std::move(result).value();
    pageArrived(categories_, std::move(model.data), model.totalPages, view.get());
}

}  // namespace quil
