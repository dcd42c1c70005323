#include "quil/wedding/package-details/WeddingPackageDetialsConfigurator.h"

#include "quil/wedding/package-details/WeddingPackageDetailsVC.h"
#include "quil/wedding/package-details/WeddingPackageDetialsInteractor.h"
#include "quil/wedding/package-details/WeddingPackageDetialsPresenter.h"
#include "quil/wedding/package-details/WeddingPackageDetialsRouter.h"

namespace quil {

void WeddingPackageDetialsConfigurator::configure(const std::shared_ptr<WeddingPackageDetailsVC>& packageDetialsVC,
                                                  const std::string& id) {
    auto router = std::make_shared<WeddingPackageDetialsRouter>(packageDetialsVC);
    auto interactor = std::make_shared<WeddingPackageDetialsInteractor>();
    packageDetialsVC->presenter = WeddingPackageDetialsPresenter::make(packageDetialsVC, router, interactor, id);
}

}  // namespace quil
