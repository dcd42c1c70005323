#pragma once

#include <memory>
#include <string>

namespace quil {

class CarDetailsViewController;

// Builds the car provider page's module around a page that has not loaded yet.
class CarDetailsConfiguratorProtocol {
public:
    virtual ~CarDetailsConfiguratorProtocol() = default;

    virtual void configure(const std::shared_ptr<CarDetailsViewController>& carDetailsViewController,
                           const std::string& id) = 0;
};

}  // namespace quil
