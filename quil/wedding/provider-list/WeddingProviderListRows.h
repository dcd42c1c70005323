#pragma once

#include "quil/core/CustomError.h"
#include "quil/ui/paging/ProviderListModule.h"
#include "quil/wedding/provider-list/WeddingProviderListInteractorOutputProtocol.h"
#include "quil/wedding/provider-list/WeddingProviderListInteractorProtocol.h"
#include "quil/wedding/provider-list/WeddingProviderListPresenterProtocol.h"
#include "quil/wedding/provider-list/WeddingProviderListRouterProtocol.h"
#include "quil/wedding/provider-list/WeddingProviderListViewProtocol.h"
#include "quil/wedding/provider-list/WeddingProvidersListArguments.h"

#include <cstdint>

namespace quil {

// The wedding provider list as the shared list presenter (ProviderListPresenter) sees it: rows with
// their branch count, a row opens its provider within the provider's own category, a further page
// that adds nothing still reaches the screen, a failed page is logged with its reason.
struct WeddingProviderListRows : ProviderListModule<WeddingProvider, WeddingProviderListModel,
                                                    WeddingProvidersListArguments, WeddingProviderListViewProtocol,
                                                    WeddingProviderListRouterProtocol,
                                                    WeddingProviderListInteractorProtocol,
                                                    WeddingProviderListPresenterProtocol,
                                                    WeddingProviderListInteractorOutputProtocol,
                                                    WeddingProviderListCellProtocol> {
    static constexpr const char* filterTitle = "";
    static constexpr bool insertsEmptyPages = true;

    static void setUp(View& view) { view.initalSetup(); }
    static void askForCategory(Interactor& interactor, int page, std::int64_t categoryId) {
        interactor.getAllWeddingProviders(page, categoryId);
    }
    static void fillRow(RowCell& cell, const Provider& provider);
    static void openProvider(Router& router, const Provider& provider);
    static void pageFailed(View* view, const CustomError& error);
};

}  // namespace quil
