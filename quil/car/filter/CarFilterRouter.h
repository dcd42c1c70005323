#pragma once

#include "quil/car/filter/CarFilterRouterProtocol.h"

#include <memory>

namespace quil {

class CarFilterVC;

// Pushes the provider list above the filter, which stays below it; nothing when the filter or its
// navigation controller is gone.
class CarFilterRouter : public CarFilterRouterProtocol {
public:
    explicit CarFilterRouter(const std::shared_ptr<CarFilterVC>& vc);

    void navigateToProvierList(const CarProvidersListArguments& arguments) override;

private:
    std::weak_ptr<CarFilterVC> vc_;
};

}  // namespace quil
