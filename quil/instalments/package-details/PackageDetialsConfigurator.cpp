/*
 * Wires the package-details module for one package. The screen receives a presenter assembled from
 * itself, a new interactor, the router type and the package id.
 */
#include "quil/instalments/package-details/PackageDetialsConfigurator.h"

#include "quil/core/AssembleModule.h"
#include "quil/instalments/package-details/PackageDetialsInteractor.h"
#include "quil/instalments/package-details/PackageDetialsPresenter.h"
#include "quil/instalments/package-details/PackageDetialsRouter.h"
#include "quil/instalments/package-details/PackageDetialsVC.h"

namespace quil {

void PackageDetialsConfigurator::configure(const std::shared_ptr<PackageDetialsVC>& packageDetialsVC,
                                           const std::string& id) {
    // A null screen is ignored and no module is built.
    if (!packageDetialsVC) return;
    packageDetialsVC->presenter = assembleModule<PackageDetialsPresenter, PackageDetialsRouter>(
        packageDetialsVC, std::make_shared<PackageDetialsInteractor>(), id);
}

}  // namespace quil
