/*
 * Adapts the shared paged-list presenter to car providers through static hooks and constants only,
 * so the module keeps no state. The presenter sets up the view with setUp and requests a
 * category's pages through askForCategory. Each row is filled through fillRow, and a tapped row
 * goes to openProvider. Page failures go to pageFailed.
 */
#pragma once

#include "quil/car/provider-list/CarProvidersListArguments.h"
#include "quil/car/provider-list/CarProvidersListInteractorOutputProtocol.h"
#include "quil/car/provider-list/CarProvidersListInteractorProtocol.h"
#include "quil/car/provider-list/CarProvidersListPresenterProtocol.h"
#include "quil/car/provider-list/CarProvidersListRouterProtocol.h"
#include "quil/car/provider-list/CarProvidersListViewProtocol.h"
#include "quil/core/CustomError.h"
#include "quil/ui/paging/ProviderListModule.h"

#include <cstdint>

namespace quil {

// The car provider list as the shared list presenter (ProviderListPresenter) sees it: rows with
// their branch count, a row opens its provider, a failed page is only logged.
struct CarProviderListRows : ProviderListModule<CarProvider, CarProviderListModel, CarProvidersListArguments,
                                                CarProvidersListViewProtocol, CarProvidersListRouterProtocol,
                                                CarProvidersListInteractorProtocol, CarProvidersListPresenterProtocol,
                                                CarProvidersListInteractorOutputProtocol, CarProviderListCellProtocol> {
    // Copied into CarProvidersListPresenter::filterTitle.
    static constexpr const char* filterTitle = "Advanced Search";
    static constexpr bool insertsEmptyPages = false;

    // Runs the view's initalSetup, which sets the title, row heights and cell registration and
    // hides the empty-state view.
    static void setUp(View& view) { view.initalSetup(); }
    // Used for a category's providers; the page and the 64-bit category id are passed through
    // unchanged.
    static void askForCategory(Interactor& interactor, int page, std::int64_t categoryId) {
        interactor.getAllCarProviders(page, categoryId);
    }
    static void fillRow(RowCell& cell, const Provider& provider);
    static void openProvider(Router& router, const Provider& provider);
    // `view` is a pointer and may be null.
    static void pageFailed(View* view, const CustomError& error);
};

}  // namespace quil
