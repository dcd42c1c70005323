#pragma once

#include "quil/instalments/package-details/PackageDetialsRouterProtocol.h"

#include <memory>

namespace quil {

class PackageDetialsVC;

// The package details open nothing; the router only knows its screen.
class PackageDetialsRouter : public PackageDetialsRouterProtocol {
public:
    explicit PackageDetialsRouter(const std::shared_ptr<PackageDetialsVC>& packageDetialsVC)
        : packageDetialsVC_(packageDetialsVC) {}

    std::shared_ptr<PackageDetialsVC> packageDetialsVC() const { return packageDetialsVC_.lock(); }

private:
    std::weak_ptr<PackageDetialsVC> packageDetialsVC_;
};

}  // namespace quil
