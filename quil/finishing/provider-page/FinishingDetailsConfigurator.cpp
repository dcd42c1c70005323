/*
 * Builds the finishing provider page's module. It assembles a presenter and a router around the
 * given page, with an interactor that holds a new client, and stores the presenter on the page.
 */
#include "quil/finishing/provider-page/FinishingDetailsConfigurator.h"

#include "quil/core/AssembleModule.h"
#include "quil/finishing/provider-page/FinishingDetailsInteractor.h"
#include "quil/finishing/provider-page/FinishingDetailsPresenter.h"
#include "quil/finishing/provider-page/FinishingDetailsRouter.h"
#include "quil/finishing/provider-page/FinishingDetailsViewController.h"

namespace quil {

void FinishingDetailsConfigurator::configure(const std::shared_ptr<FinishingDetailsViewController>& page,
                                             const std::string& id) {
    // The id is passed to the presenter, which sends the request only once the view loads.
    page->presenter = assembleModule<FinishingDetailsPresenter, FinishingDetailsRouter>(
        page, std::make_shared<FinishingDetailsInteractor>(APICLient()), id);
}

}  // namespace quil
