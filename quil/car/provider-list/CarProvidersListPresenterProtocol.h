#pragma once

#include "quil/car/provider-list/CarProviderListCellProtocol.h"

#include <optional>
#include <string>

namespace quil {

// What the car provider list screen asks of its presenter; rows outside the list mean nothing.
class CarProvidersListPresenterProtocol {
public:
    virtual ~CarProvidersListPresenterProtocol() = default;

    virtual void viewDidLoad() = 0;
    // None while no list has arrived.
    virtual std::optional<int> serviceCount() const = 0;
    virtual void configureCell(CarProviderListCellProtocol& cell, int at) = 0;
    virtual void didItemSelected(int at) = 0;
    virtual void loadMore() = 0;
    // The screen's title.
    virtual std::string getCategoryName() const = 0;
};

}  // namespace quil
