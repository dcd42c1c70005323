#pragma once

#include "quil/car/provider-list/CarProvidersListRouterProtocol.h"

#include <memory>

namespace quil {

class CarProvidersListVC;

// Pushes a provider's page on the list's navigation controller; nothing when the list or its
// navigation controller is gone.
class CarProvidersListRouter : public CarProvidersListRouterProtocol {
public:
    explicit CarProvidersListRouter(const std::shared_ptr<CarProvidersListVC>& vc);

    void navigateToDetails(const std::string& for_) override;

private:
    std::weak_ptr<CarProvidersListVC> vc_;
};

}  // namespace quil
