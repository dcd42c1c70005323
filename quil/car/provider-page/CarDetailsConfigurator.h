#pragma once

#include <memory>
#include <string>

namespace quil {

class CarDetailsViewController;

// Wires a car provider's page to the provider `id` before it is pushed.
class CarDetailsConfigurator {
public:
    void configure(const std::shared_ptr<CarDetailsViewController>& carDetailsViewController, const std::string& id);
};

}  // namespace quil
