#include "quil/finishing/provider-list/FinishingProviderConfigurator.h"

#include "quil/finishing/provider-list/FinishingProviderListVC.h"
#include "quil/finishing/provider-list/FinishingProvidersInteractor.h"
#include "quil/finishing/provider-list/FinishingProvidersPresenter.h"
#include "quil/finishing/provider-list/FinishingProvidersRouter.h"

namespace quil {

void FinishingProviderConfigurator::configure(const std::shared_ptr<FinishingProviderListVC>& vc,
                                              const FinishingProvidersListArguments& arguments) {
    auto router = std::make_shared<FinishingProvidersRouter>(vc);
    auto interactor = std::make_shared<FinishingProvidersInteractor>();
    vc->presenter = FinishingProvidersPresenter::make(vc, router, interactor, arguments);
}

}  // namespace quil
