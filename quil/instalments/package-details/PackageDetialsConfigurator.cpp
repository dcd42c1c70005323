#include "quil/instalments/package-details/PackageDetialsConfigurator.h"

#include "quil/instalments/package-details/PackageDetialsInteractor.h"
#include "quil/instalments/package-details/PackageDetialsPresenter.h"
#include "quil/instalments/package-details/PackageDetialsRouter.h"
#include "quil/instalments/package-details/PackageDetialsVC.h"

namespace quil {

void PackageDetialsConfigurator::configure(const std::shared_ptr<PackageDetialsVC>& packageDetialsVC,
                                           const std::string& id) {
    if (!packageDetialsVC) return;
    auto router = std::make_shared<PackageDetialsRouter>(packageDetialsVC);
    auto interactor = std::make_shared<PackageDetialsInteractor>();
    packageDetialsVC->presenter = PackageDetialsPresenter::make(packageDetialsVC, router, interactor, id);
}

}  // namespace quil
