#include "quil/home/services/ServicesConfigurator.h"

#include "quil/home/services/ServicesInteractor.h"
#include "quil/home/services/ServicesPresenter.h"
#include "quil/home/services/ServicesRouter.h"
#include "quil/home/services/ServicesVC.h"

namespace quil {

void ServicesConfigurator::configure(const std::shared_ptr<ServicesVC>& vc) {
    auto router = std::make_shared<ServicesRouter>(vc);
    auto interactor = std::make_shared<ServicesInteractor>();
    vc->presenter = ServicesPresenter::make(vc, router, interactor);
}

}  // namespace quil
