#include "quil/medical/operations/AllOperationConfigurator.h"

#include "quil/medical/operations/AllOperationInteractor.h"
#include "quil/medical/operations/AllOperationPresenter.h"
#include "quil/medical/operations/AllOperationRouter.h"
#include "quil/medical/operations/AllOperationVC.h"

namespace quil {

void AllOperationConfigurator::configure(const std::shared_ptr<AllOperationVC>& vc) {
    auto router = std::make_shared<AllOperationRouter>(vc);
    auto interactor = std::make_shared<AllOperationInteractor>();
    vc->presenter = AllOperationPresenter::make(vc, router, interactor);
}

}  // namespace quil
