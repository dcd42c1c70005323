/*
 * Assembles the wedding home module around its screen. Its interactor gets an APICLient made here,
 * and the presenter that assembleModule returns is stored on the screen, which keeps it alive.
 */
#include "quil/wedding/home/WeddingCategoryConfigurator.h"

#include "quil/core/APICLient.h"
#include "quil/core/AssembleModule.h"
#include "quil/wedding/home/WeddingCategoryInteractor.h"
#include "quil/wedding/home/WeddingCategoryPresenter.h"
#include "quil/wedding/home/WeddingCategoryRouter.h"
#include "quil/wedding/home/WeddingCategoryVC.h"

namespace quil {

void WeddingCategoryConfigurator::configure(const std::shared_ptr<WeddingCategoryVC>& vc) {
    vc->presenter = assembleModule<WeddingCategoryPresenter, WeddingCategoryRouter>(
        vc, std::make_shared<WeddingCategoryInteractor>(std::make_shared<APICLient>()));
}

}  // namespace quil
