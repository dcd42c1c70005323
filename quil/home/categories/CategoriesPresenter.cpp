/*
 * Keeps the last successful categories reply and feeds it to the screen's tiles. make wires the
 * presenter to its interactor, viewDidLoad and refresh send the request, and categories() stores
 * the result and asks the screen to reload. The screen is held weakly, so once it is gone the view
 * calls are skipped while the list is still updated.
 */
#include "quil/home/categories/CategoriesPresenter.h"

#include "quil/core/ElementAt.h"
#include "quil/home/categories/CategoriesInteractorProtocol.h"
#include "quil/home/categories/CategoriesRouterProtocol.h"
#include "quil/home/categories/CategoriesViewProtocol.h"

namespace quil {

std::shared_ptr<CategoriesPresenter> CategoriesPresenter::make(const std::shared_ptr<CategoriesViewProtocol>& view,
                                                               std::shared_ptr<CategoriesRouterProtocol> router,
                                                               std::shared_ptr<CategoriesInteractorProtocol> interactor) {
    auto presenter = std::make_shared<CategoriesPresenter>(view, std::move(router), std::move(interactor));
    // The interactor holds its output weakly, so replies reach this presenter only while the
    // returned pointer is kept alive.
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

CategoriesPresenter::CategoriesPresenter(const std::shared_ptr<CategoriesViewProtocol>& view,
                                         std::shared_ptr<CategoriesRouterProtocol> router,
                                         std::shared_ptr<CategoriesInteractorProtocol> interactor)
    : view_(view), router_(std::move(router)), interactor_(std::move(interactor)) {}

void CategoriesPresenter::viewDidLoad() {
    if (auto view = view_.lock()) view->initUI();
    interactor_->getCategories();
}

void CategoriesPresenter::refresh() { interactor_->getCategories(); }

std::optional<int> CategoriesPresenter::serviceCount() const {
    // No list yet gives none, which differs from an empty reply, which gives 0.
    if (!categories_) return std::nullopt;
    return static_cast<int>(categories_->size());
}

void CategoriesPresenter::configureCell(CategoriesCellProtocol& cell, int at) {
    // When elementAt gives null, both setters receive empty strings, so a reused tile shows no
    // stale text.
    const Categories* category = elementAt(categories_, at);
    cell.setServiceImage(category ? category->image.value_or("") : std::string());
    cell.setServiceName(category ? category->name : std::string());
}

void CategoriesPresenter::didItemSelected(int) {}

void CategoriesPresenter::categories(Result<CategoriesModel> result) {
    auto view = view_.lock();
    // A failure leaves any earlier list in place; only the screen is told.
    if (result.isFailure()) {
        if (view) view->showError(result.error());
        return;
    }
    // The whole list is replaced, even by an empty one, so serviceCount becomes 0 rather than
    // none.
    categories_ = std::move(result).value().data;
    if (view) view->reloadCollectionView();
}

}  // namespace quil
