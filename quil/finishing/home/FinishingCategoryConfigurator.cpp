#include "quil/finishing/home/FinishingCategoryConfigurator.h"

#include "quil/core/APICLient.h"
#include "quil/finishing/home/FinishingCategoryInteractor.h"
#include "quil/finishing/home/FinishingCategoryPresenter.h"
#include "quil/finishing/home/FinishingCategoryRouter.h"
#include "quil/finishing/home/FinishingCategoryVC.h"

namespace quil {

void FinishingCategoryConfigurator::configure(const std::shared_ptr<FinishingCategoryVC>& vc) {
    auto router = std::make_shared<FinishingCategoryRouter>(vc);
    auto interactor = std::make_shared<FinishingCategoryInteractor>(std::make_shared<APICLient>());
    vc->presenter = FinishingCategoryPresenter::make(vc, router, interactor);
}

}  // namespace quil
