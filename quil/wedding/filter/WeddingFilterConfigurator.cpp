/*
 * Assembles the wedding filter module around an existing screen, with a fresh interactor, and
 * stores the resulting presenter on the screen, which keeps it alive. It must run before the view
 * loads, or viewDidLoad finds no presenter and nothing loads.
 */
#include "quil/wedding/filter/WeddingFilterConfigurator.h"

#include "quil/core/AssembleModule.h"
#include "quil/wedding/filter/WeddingFilterInteractor.h"
#include "quil/wedding/filter/WeddingFilterPresenter.h"
#include "quil/wedding/filter/WeddingFilterRouter.h"
#include "quil/wedding/filter/WeddingFilterVC.h"

namespace quil {

void WeddingFilterConfigurator::configure(const std::shared_ptr<WeddingFilterVC>& vc) {
    vc->presenter = assembleModule<WeddingFilterPresenter, WeddingFilterRouter>(
        vc, std::make_shared<WeddingFilterInteractor>());
}

}  // namespace quil
