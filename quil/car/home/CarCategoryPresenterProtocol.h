#pragma once

#include "quil/car/home/CarCategoryCellProtocol.h"
#include "quil/car/home/CarProviderCellProtocol.h"

#include <optional>
#include <string>

namespace quil {

// What the car home screen asks of its presenter. A category is addressed by its row (`for`), a
// provider by its item in that row's strip (`at`); positions outside the lists mean nothing.
class CarCategoryPresenterProtocol {
public:
    virtual ~CarCategoryPresenterProtocol() = default;

    virtual void viewDidLoad() = 0;
    // None while no list has arrived.
    virtual std::optional<int> categoriesCount() const = 0;
    virtual void configureCell(CarCategoryCellProtocol& cell, int at) = 0;
    virtual void didItemSelected(int for_, int at) = 0;
    virtual void refresh() = 0;
    // None while no list has arrived.
    virtual std::optional<int> carProvidersCount(int for_) const = 0;
    virtual void configureCarProviderCell(CarProviderCellProtocol& cell, int for_, int at) = 0;
    virtual void loadMore() = 0;
    virtual void viewAllPressed(int for_) = 0;
    virtual void search(const std::string& for_) = 0;
    virtual void filter() = 0;
};

}  // namespace quil
