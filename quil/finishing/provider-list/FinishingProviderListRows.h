#pragma once

#include "quil/core/CustomError.h"
#include "quil/finishing/provider-list/FinishingProviderInteractorOutputProtocol.h"
#include "quil/finishing/provider-list/FinishingProvidersInteractorProtocol.h"
#include "quil/finishing/provider-list/FinishingProvidersListArguments.h"
#include "quil/finishing/provider-list/FinishingProvidersPresenterProtocol.h"
#include "quil/finishing/provider-list/FinishingProvidersRouterProtocol.h"
#include "quil/finishing/provider-list/FinishingProvidersViewProtocol.h"
#include "quil/ui/paging/ProviderListModule.h"

#include <cstdint>

namespace quil {

// The finishing provider list as the shared list presenter (ProviderListPresenter) sees it: rows
// with category, plain-decimal rating and price; a row opens nothing; a further page that adds nothing still reaches the screen;
// a failed page shows its error.
struct FinishingProviderListRows : ProviderListModule<FinishingProvider, FinishingProvidersListModel,
                                                      FinishingProvidersListArguments, FinishingProvidersViewProtocol,
                                                      FinishingProvidersRouterProtocol,
                                                      FinishingProvidersInteractorProtocol,
                                                      FinishingProvidersPresenterProtocol,
                                                      FinishingProviderInteractorOutputProtocol,
                                                      FinishingProviderListCellProtocol> {
    static constexpr const char* filterTitle = "";
    static constexpr bool insertsEmptyPages = true;

    static void setUp(View& view) { view.initUI(); }
    static void askForCategory(Interactor& interactor, int page, std::int64_t categoryId) {
        interactor.getAllFinishingProviders(page, categoryId);
    }
    // Category, name, rating, logo and " <price> <pricing type> ", numbers as plain decimals.
    static void fillRow(RowCell& cell, const Provider& provider);
    static void openProvider(Router&, const Provider&) {}
    static void pageFailed(View* view, const CustomError& error) {
        if (view) view->showError(error);
    }
};

}  // namespace quil
