/*
 * Holds the package-details screen without owning it and hands it out when asked.
 */
#include "quil/wedding/package-details/WeddingPackageDetialsRouter.h"

#include "quil/wedding/package-details/WeddingPackageDetailsVC.h"

namespace quil {

WeddingPackageDetialsRouter::WeddingPackageDetialsRouter(const std::shared_ptr<WeddingPackageDetailsVC>& packageDetialsVC)
    : packageDetialsVC_(packageDetialsVC) {}

std::shared_ptr<WeddingPackageDetailsVC> WeddingPackageDetialsRouter::packageDetialsVC() const {
    // Gives an empty pointer once the screen has been freed.
    return packageDetialsVC_.lock();
}

}  // namespace quil
