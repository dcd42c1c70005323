/*
 * Wires the operations module for a screen: assembleModule gets the presenter and router types and
 * a new interactor. The screen keeps the presenter it returns. This runs on every viewDidLoad.
 */
#include "quil/medical/operations/AllOperationConfigurator.h"

#include "quil/core/AssembleModule.h"
#include "quil/medical/operations/AllOperationInteractor.h"
#include "quil/medical/operations/AllOperationPresenter.h"
#include "quil/medical/operations/AllOperationRouter.h"
#include "quil/medical/operations/AllOperationVC.h"

namespace quil {

void AllOperationConfigurator::configure(const std::shared_ptr<AllOperationVC>& vc) {
    vc->presenter = assembleModule<AllOperationPresenter, AllOperationRouter>(
        vc, std::make_shared<AllOperationInteractor>());
}

}  // namespace quil
