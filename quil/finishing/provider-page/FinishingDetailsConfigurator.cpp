#include "quil/finishing/provider-page/FinishingDetailsConfigurator.h"

#include "quil/finishing/provider-page/FinishingDetailsInteractor.h"
#include "quil/finishing/provider-page/FinishingDetailsPresenter.h"
#include "quil/finishing/provider-page/FinishingDetailsRouter.h"
#include "quil/finishing/provider-page/FinishingDetailsViewController.h"

namespace quil {

void FinishingDetailsConfigurator::configure(const std::shared_ptr<FinishingDetailsViewController>& page,
                                             const std::string& id) {
    auto router = std::make_shared<FinishingDetailsRouter>(page);
    auto interactor = std::make_shared<FinishingDetailsInteractor>(APICLient());
    page->presenter = FinishingDetailsPresenter::make(page, router, interactor, id);
}

}  // namespace quil
