#pragma once

#include "quil/car/provider-list/CarFilterIds.h"

namespace quil {

// What the car filter screen asks of its presenter.
class CarFilterPresenterProtocol {
public:
    virtual ~CarFilterPresenterProtocol() = default;

    virtual void viewDidLoad() = 0;
    // Opens the provider list filtered by the chosen ids (any may be absent).
    virtual void fiterPressed(const CarFilterIds& ids) = 0;
    // Closing the filter: cancels the requests the filter started, and no other.
    virtual void stopRequests() = 0;
};

}  // namespace quil
