#pragma once

#include <memory>
#include <string>

namespace quil {

class WeddingPackageDetailsVC;

// Builds the package-details module around a screen that has not loaded yet.
class WeddingPackageDetialsConfiguratorProtocol {
public:
    virtual ~WeddingPackageDetialsConfiguratorProtocol() = default;

    virtual void configure(const std::shared_ptr<WeddingPackageDetailsVC>& packageDetialsVC, const std::string& id) = 0;
};

}  // namespace quil
