/*
 * Router of the package-details screen: it keeps only a weak reference, so the router never keeps
 * the screen alive.
 */
#pragma once

#include "quil/wedding/package-details/WeddingPackageDetialsRouterProtocol.h"

#include <memory>

namespace quil {

class WeddingPackageDetailsVC;

// Keeps the screen weakly; it has no routes.
class WeddingPackageDetialsRouter : public WeddingPackageDetialsRouterProtocol {
public:
    explicit WeddingPackageDetialsRouter(const std::shared_ptr<WeddingPackageDetailsVC>& packageDetialsVC);

    // Empty when the screen is gone, so callers must check it.
    std::shared_ptr<WeddingPackageDetailsVC> packageDetialsVC() const;

private:
    std::weak_ptr<WeddingPackageDetailsVC> packageDetialsVC_;
};

}  // namespace quil
