#pragma once

#include "quil/car/filter/CarBrand.h"
#include "quil/car/filter/CarService.h"
#include "quil/core/CustomError.h"
#include "quil/core/records/Cities.h"

#include <vector>

namespace quil {

// What the car filter presenter tells its screen (held weakly).
class CarFilterPresenterViewProtocol {
public:
    virtual ~CarFilterPresenterViewProtocol() = default;

    // Sets up the four drop-downs.
    virtual void initalSetup() = 0;
    virtual void showError(const CustomError& error) = 0;
    virtual void updatebrands(const std::vector<CarBrand>& brands) = 0;
    virtual void updateCities(const std::vector<Cities>& cities) = 0;
    virtual void updateServices(const std::vector<CarService>& services) = 0;
    // Writes the chosen entries' names back into the fields.
    virtual void loadData() = 0;
};

}  // namespace quil
