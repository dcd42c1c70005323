#pragma once

#include "quil/wedding/package-details/WeddingPackageDetialsConfiguratorProtocol.h"

namespace quil {

// Joins screen, presenter, interactor and router for the package `id`, before the screen is shown.
// Nothing is sent until the screen's view loads.
class WeddingPackageDetialsConfigurator : public WeddingPackageDetialsConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<WeddingPackageDetailsVC>& packageDetialsVC, const std::string& id) override;
};

}  // namespace quil
