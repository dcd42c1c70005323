#pragma once

#include "quil/instalments/package-details/PackageDetialsConfiguratorProtocol.h"

namespace quil {

// Builds the package-details module around its screen, for one package id. Call it before the
// screen's view loads; the screen sends its request when it does:
//
//   auto vc = std::make_shared<PackageDetialsVC>();
//   PackageDetialsConfigurator().configure(vc, package.id);
//   navigationController->pushViewController(vc, true);
class PackageDetialsConfigurator : public PackageDetialsConfiguratorProtocol {
public:
    void configure(const std::shared_ptr<PackageDetialsVC>& packageDetialsVC, const std::string& id) override;
};

}  // namespace quil
