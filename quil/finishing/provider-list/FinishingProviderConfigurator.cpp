/*
 * Wires the finishing provider list. assembleModule builds the presenter and router around the
 * screen, a fresh interactor and the list arguments, and the screen keeps the returned presenter.
 */
#include "quil/finishing/provider-list/FinishingProviderConfigurator.h"

#include "quil/core/AssembleModule.h"
#include "quil/finishing/provider-list/FinishingProviderListVC.h"
#include "quil/finishing/provider-list/FinishingProvidersInteractor.h"
#include "quil/finishing/provider-list/FinishingProvidersPresenter.h"
#include "quil/finishing/provider-list/FinishingProvidersRouter.h"

namespace quil {

void FinishingProviderConfigurator::configure(const std::shared_ptr<FinishingProviderListVC>& vc,
                                              const FinishingProvidersListArguments& arguments) {
    // Unlike the home, the interactor is created here with no client, and the arguments go into
    // the module as given.
    vc->presenter = assembleModule<FinishingProvidersPresenter, FinishingProvidersRouter>(
        vc, std::make_shared<FinishingProvidersInteractor>(), arguments);
}

}  // namespace quil
