/*
 * Adapts the shared strip presenter to the car home through static hooks and constants only, so
 * the module keeps no state of its own. The presenter asks for category pages through askForPage.
 * It reads each category's id, name and providers through the accessors. Rows and cards are filled
 * through the two fill functions, and a tapped card goes to openProvider.
 */
#pragma once

#include "quil/car/home/CarCategorViewProtocol.h"
#include "quil/car/home/CarCategoryInteractorOutputProtocol.h"
#include "quil/car/home/CarCategoryInteractorProtocol.h"
#include "quil/car/home/CarCategoryPresenterProtocol.h"
#include "quil/car/home/CarCategoryRouterProtocol.h"
#include "quil/ui/strips/ProviderStripsModule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The car home as the shared home presenter (ProviderStripsPresenter) sees it: car-service
// categories of the car main category, cards with their branch count, a card opens its provider.
struct CarHomeStrips : ProviderStripsModule<CarProvidersList, CarProvider, CarProviderModel, CarProvidersListArguments,
                                            CarCategorViewProtocol, CarCategoryRouterProtocol,
                                            CarCategoryInteractorProtocol, CarCategoryPresenterProtocol,
                                            CarCategoryInteractorOutputProtocol, CarCategoryCellProtocol,
                                            CarProviderCellProtocol> {
    static constexpr std::optional<int> countOutsideTheList = 0;
    static constexpr bool insertsEmptyPages = false;

    // Asks the interactor for that page of categories under the car main category.
    static void askForPage(Interactor& interactor, int page);
    // Returns the category's own vector, not a copy, so the pointer is valid only while that
    // category lives.
    static const std::vector<Provider>* providersOf(const Category& category) { return &category.carServiceProviders; }
    static std::int64_t idOf(const Category& category) { return category.id; }
    static const std::string& nameOf(const Category& category) { return category.name; }
    // Sets the category's name as the row title.
    static void fillCategory(CategoryCell& cell, const std::string& name) { cell.setServiceName(name); }
    // `provider` may be null; both cases go to fillBranchCountCard.
    static void fillProvider(ProviderCell& cell, const Provider* provider);
    // A provider without an id opens nothing.
    static void openProvider(Router& router, const Provider& provider);
};

}  // namespace quil
