#pragma once

#include "quil/car/home/CarCategoryRouterProtocol.h"

#include <memory>

namespace quil {

class CarCategoryVC;

// Creates and configures the car home's next screens and pushes them, animated, on the home's
// navigation controller; with the home gone or outside a navigation controller nothing is pushed.
class CarCategoryRouter : public CarCategoryRouterProtocol {
public:
    explicit CarCategoryRouter(const std::shared_ptr<CarCategoryVC>& vc);

    void navigateToProvierList(const CarProvidersListArguments& arguments) override;
    void navigateToDetails(const std::string& for_) override;
    void navigateToFilter() override;

    std::shared_ptr<CarCategoryVC> vc() const { return vc_.lock(); }

private:
    std::weak_ptr<CarCategoryVC> vc_;
};

}  // namespace quil
