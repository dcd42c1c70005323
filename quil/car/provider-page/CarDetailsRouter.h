#pragma once

#include "quil/car/provider-page/CarDetailsRouterProtocol.h"

#include <memory>

namespace quil {

class CarDetailsViewController;

// Keeps the page weakly; the page opens nothing through it.
class CarDetailsRouter : public CarDetailsRouterProtocol {
public:
    explicit CarDetailsRouter(const std::shared_ptr<CarDetailsViewController>& carDetailsViewController);

    std::shared_ptr<CarDetailsViewController> carDetailsViewController() const;

private:
    std::weak_ptr<CarDetailsViewController> carDetailsViewController_;
};

}  // namespace quil
