/*
 * Assembles the wedding provider list module: a new interactor, a router and a presenter, wired
 * together by assembleModule around the given screen.
 */
#include "quil/wedding/provider-list/WeddingProviderListConfigurator.h"

#include "quil/core/AssembleModule.h"
#include "quil/wedding/provider-list/WeddingProviderListInteractor.h"
#include "quil/wedding/provider-list/WeddingProviderListPresenter.h"
#include "quil/wedding/provider-list/WeddingProviderListRouter.h"
#include "quil/wedding/provider-list/WeddingProvidersListVC.h"

namespace quil {

void WeddingProviderListConfigurator::configure(const std::shared_ptr<WeddingProvidersListVC>& vc,
                                                const WeddingProvidersListArguments& arguments) {
    // The screen keeps the presenter; without this assignment the screen's viewDidLoad has no
    // presenter to call.
    vc->presenter = assembleModule<WeddingProviderListPresenter, WeddingProviderListRouter>(
        vc, std::make_shared<WeddingProviderListInteractor>(), arguments);
}

}  // namespace quil
