/*
 * Wires the package-details module. assembleModule builds the presenter and router around the
 * screen, using a new interactor and the package id. The screen stores the returned presenter, and
 * through it keeps the interactor and router alive.
 */
#include "quil/wedding/package-details/WeddingPackageDetialsConfigurator.h"

#include "quil/core/AssembleModule.h"
#include "quil/wedding/package-details/WeddingPackageDetailsVC.h"
#include "quil/wedding/package-details/WeddingPackageDetialsInteractor.h"
#include "quil/wedding/package-details/WeddingPackageDetialsPresenter.h"
#include "quil/wedding/package-details/WeddingPackageDetialsRouter.h"

namespace quil {

void WeddingPackageDetialsConfigurator::configure(const std::shared_ptr<WeddingPackageDetailsVC>& packageDetialsVC,
                                                  const std::string& id) {
    packageDetialsVC->presenter = assembleModule<WeddingPackageDetialsPresenter, WeddingPackageDetialsRouter>(
        packageDetialsVC, std::make_shared<WeddingPackageDetialsInteractor>(), id);
}

}  // namespace quil
