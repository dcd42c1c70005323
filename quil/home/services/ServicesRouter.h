#pragma once

#include "quil/home/services/ServicesRouterProtocol.h"

#include <memory>

namespace quil {

class ServicesVC;

// Keeps the screen weakly; the screen pushes the verticals itself.
class ServicesRouter : public ServicesRouterProtocol {
public:
    explicit ServicesRouter(const std::shared_ptr<ServicesVC>& servicesVC);

    std::shared_ptr<ServicesVC> servicesVC() const;

private:
    std::weak_ptr<ServicesVC> servicesVC_;
};

}  // namespace quil
