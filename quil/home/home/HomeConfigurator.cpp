#include "quil/home/home/HomeConfigurator.h"

#include "quil/core/APICLient.h"
#include "quil/home/home/HomeInteractor.h"
#include "quil/home/home/HomePresenter.h"
#include "quil/home/home/HomeRouter.h"
#include "quil/home/home/HomeVC.h"

namespace quil {

void HomeConfigurator::configure(const std::shared_ptr<HomeVC>& vc) {
    auto router = std::make_shared<HomeRouter>(vc);
    auto interactor = std::make_shared<HomeInteractor>(std::make_shared<APICLient>());
    vc->presenter = HomePresenter::make(vc, router, interactor);
}

}  // namespace quil
