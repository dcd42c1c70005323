#include "quil/wedding/provider-list/WeddingProviderListConfigurator.h"

#include "quil/wedding/provider-list/WeddingProviderListInteractor.h"
#include "quil/wedding/provider-list/WeddingProviderListPresenter.h"
#include "quil/wedding/provider-list/WeddingProviderListRouter.h"
#include "quil/wedding/provider-list/WeddingProvidersListVC.h"

namespace quil {

void WeddingProviderListConfigurator::configure(const std::shared_ptr<WeddingProvidersListVC>& vc,
                                                const WeddingProvidersListArguments& arguments) {
    auto router = std::make_shared<WeddingProviderListRouter>(vc);
    auto interactor = std::make_shared<WeddingProviderListInteractor>();
    vc->presenter = WeddingProviderListPresenter::make(vc, router, interactor, arguments);
}

}  // namespace quil
