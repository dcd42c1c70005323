#pragma once

#include "quil/ui/strips/ProviderStripsModule.h"
#include "quil/wedding/home/WeddingCategoryInteractorOutputProtocol.h"
#include "quil/wedding/home/WeddingCategoryInteractorProtocol.h"
#include "quil/wedding/home/WeddingCategoryPresenterProtocol.h"
#include "quil/wedding/home/WeddingCategoryRouterProtocol.h"
#include "quil/wedding/home/WeddingCategoryViewProtocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The wedding home as the shared home presenter (ProviderStripsPresenter) sees it: categories with
// their featured providers, cards with their branch count ("0" rating and branches for a card
// without a provider). A category without a provider list, and a row past the list, keep their
// placeholder cards; a card opens its provider within the provider's own category.
struct WeddingHomeStrips : ProviderStripsModule<WeddingProvidersList, WeddingProvider, WeddingProviderModel,
                                                WeddingProvidersListArguments, WeddingCategoryViewProtocol,
                                                WeddingCategoryRouterProtocol, WeddingCategoryInteractorProtocol,
                                                WeddingCategoryPresenterProtocol,
                                                WeddingCategoryInteractorOutputProtocol, WeddingCategoryCellProtocol,
                                                WeddingProviderCellProtocol> {
    static constexpr std::optional<int> countOutsideTheList = std::nullopt;
    static constexpr bool insertsEmptyPages = false;

    static void askForPage(Interactor& interactor, int page);
    static const std::vector<Provider>* providersOf(const Category& category) {
        return category.featuredWedding ? &*category.featuredWedding : nullptr;
    }
    static std::int64_t idOf(const Category& category) { return category.categoryId; }
    static const std::string& nameOf(const Category& category) { return category.categoryName; }
    static void fillCategory(CategoryCell& cell, const std::string& name) { cell.setServiceName(name); }
    static void fillProvider(ProviderCell& cell, const Provider* provider);
    static void openProvider(Router& router, const Provider& provider);
};

}  // namespace quil
