#pragma once

#include "quil/finishing/home/FinishingCategoryInteractorOutputProtocol.h"
#include "quil/finishing/home/FinishingCategoryInteractorProtocol.h"
#include "quil/finishing/home/FinishingCategoryPresenterProtocol.h"
#include "quil/finishing/home/FinishingCategoryRouterProtocol.h"
#include "quil/finishing/home/FinishingCategoryViewProtocol.h"
#include "quil/ui/strips/ProviderStripsModule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The finishing home as the shared home presenter (ProviderStripsPresenter) sees it: every
// finishing category, cards with a plain-decimal rating and "<price> <pricing type>"; a row past
// the list has no cards; a
// further page that adds nothing still reaches the screen.
struct FinishingHomeStrips : ProviderStripsModule<FinishingCategory, FinishingProvider, FinishingCategoriesModel,
                                                  FinishingProvidersListArguments, FinishingCategoryViewProtocol,
                                                  FinishingCategoryRouterProtocol, FinishingCategoryInteractorProtocol,
                                                  FinishingCategoryPresenterProtocol,
                                                  FinishingCategoryInteractorOutputProtocol,
                                                  FinishingCategoryCellProtocol, FinishingProviderCellProtocol> {
    static constexpr std::optional<int> countOutsideTheList = 0;
    static constexpr bool insertsEmptyPages = true;

    static void askForPage(Interactor& interactor, int page) { interactor.getFinishingCategories(page); }
    static const std::vector<Provider>* providersOf(const Category& category) { return &category.finshingProviders; }
    static std::int64_t idOf(const Category& category) { return category.id; }
    static const std::string& nameOf(const Category& category) { return category.name; }
    static void fillCategory(CategoryCell& cell, const std::string& name) { cell.subName(name); }
    // Numbers as plain decimals ("4.0", "1500.0").
    static void fillProvider(ProviderCell& cell, const Provider* provider);
    static void openProvider(Router& router, const Provider& provider);
};

}  // namespace quil
