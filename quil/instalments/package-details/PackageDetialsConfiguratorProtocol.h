/*
 * The interface for building a package-details module, configuring a given screen for one package
 * id.
 */
#pragma once

#include <memory>
#include <string>

namespace quil {

class PackageDetialsVC;

class PackageDetialsConfiguratorProtocol {
public:
    virtual ~PackageDetialsConfiguratorProtocol() = default;
    virtual void configure(const std::shared_ptr<PackageDetialsVC>& packageDetialsVC, const std::string& id) = 0;
};

}  // namespace quil
