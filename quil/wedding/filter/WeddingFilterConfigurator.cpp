#include "quil/wedding/filter/WeddingFilterConfigurator.h"

#include "quil/wedding/filter/WeddingFilterInteractor.h"
#include "quil/wedding/filter/WeddingFilterPresenter.h"
#include "quil/wedding/filter/WeddingFilterRouter.h"
#include "quil/wedding/filter/WeddingFilterVC.h"

namespace quil {

void WeddingFilterConfigurator::configure(const std::shared_ptr<WeddingFilterVC>& vc) {
    auto router = std::make_shared<WeddingFilterRouter>(vc);
    auto interactor = std::make_shared<WeddingFilterInteractor>();
    vc->presenter = WeddingFilterPresenter::make(vc, router, interactor);
}

}  // namespace quil
