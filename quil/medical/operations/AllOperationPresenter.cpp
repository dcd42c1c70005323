/*
 * Drives the operations list. On load it sets up the view and asks for the current page. Each
 * reply goes through the paging state, which adds the items, and each row is filled from all
 * operations received so far. The view is held weakly and locked on each call, so it is passed on
 * as null once the screen is gone.
 */
#include "quil/medical/operations/AllOperationPresenter.h"

#include "quil/core/ElementAt.h"
#include "quil/medical/MonthlyPrice.h"
#include "quil/medical/operations/AllOperationCellProtocol.h"
#include "quil/medical/operations/AllOperationInteractorProtocol.h"
#include "quil/medical/operations/AllOperationRouterProtocol.h"
#include "quil/medical/operations/AllOperationViewProtocol.h"

#include "platform/foundation/Console.h"

#include <string>
#include <utility>

namespace quil {

void AllOperationPresenter::viewDidLoad() {
    if (auto view = view_.lock()) view->initalSetup();
    interactor_->getAllOperations(operationsCategoryId, currentPage);
}

int AllOperationPresenter::serviceCount() const { return static_cast<int>(allOperations.size()); }

void AllOperationPresenter::configureCell(AllOperationCellProtocol& cell, int at) {
    // elementAt gives either a pointer to the operation or null when the index is out of range.
    const medical::SubCategory* found = elementAt(allOperations, at);
    if (!found) {
        cell.categoryName("");
        cell.operationName("");
        cell.operationImage("");
        cell.price("");
        cell.rate("");
        cell.isFav(false);
        return;
    }
    const medical::SubCategory& operation = *found;
    cell.categoryName(operation.categoryName);
    cell.operationName(operation.operationName);
    cell.operationImage(operation.owner.imageUrl);
    // The price is rounded half to even before grouping; for example, 1234.5 becomes 1234 and then
    // gets the localised unit.
    cell.price(MonthlyPrice::text(operation.startFrom));
    // The rate is a whole number, so it prints without decimals; for example, 4 becomes "4".
    cell.rate(std::to_string(operation.rate));
    cell.isFav(operation.isFavourite);
}

void AllOperationPresenter::loadMore() {
    // The request reads currentPage after loadMore has run, so any page advance loadMore made is
    // used.
    if (PagingState::loadMore(view_.lock().get())) interactor_->getAllOperations(operationsCategoryId, currentPage);
}

void AllOperationPresenter::didItemSelected(int) {}

void AllOperationPresenter::services(Result<medical::SubCategoryModel> result) {
    auto view = view_.lock();
    if (result.isFailure()) {
        // Only the word "error" is printed; the failure's details are not shown.
        print("error");
        pageFailed(view.get());
        return;
    }
    medical::SubCategoryModel model = std::move(result).value();
    // pageArrived takes the new items by move, together with the optional totalPages, and updates
    // the view through a raw pointer that may be null.
    pageArrived(allOperations, std::move(model.data), model.totalPages, view.get());
}

}  // namespace quil
