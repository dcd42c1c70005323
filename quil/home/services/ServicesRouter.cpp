/*
 * The router holds the screen weakly, since the screen owns the presenter and the presenter owns
 * the router.
 */
#include "quil/home/services/ServicesRouter.h"

#include "quil/home/services/ServicesVC.h"

namespace quil {

ServicesRouter::ServicesRouter(const std::shared_ptr<ServicesVC>& servicesVC) : servicesVC_(servicesVC) {}

std::shared_ptr<ServicesVC> ServicesRouter::servicesVC() const { return servicesVC_.lock(); }

}  // namespace quil
