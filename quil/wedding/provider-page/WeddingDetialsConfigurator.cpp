/*
 * Builds the wedding provider page's module in one call. assembleModule joins the page, a router
 * and a new interactor that has its own client, and the presenter it returns gets the configured
 * id and category.
 */
#include "quil/wedding/provider-page/WeddingDetialsConfigurator.h"

#include "quil/core/AssembleModule.h"
#include "quil/wedding/provider-page/WeddingDetialsInteractor.h"
#include "quil/wedding/provider-page/WeddingDetialsPresenter.h"
#include "quil/wedding/provider-page/WeddingDetialsRouter.h"
#include "quil/wedding/provider-page/WeddingDetialsViewController.h"

#include <utility>

namespace quil {

void WeddingDetialsConfigurator::configure(const std::shared_ptr<WeddingDetialsViewController>& vc,
                                           std::optional<std::string> id, std::optional<std::int64_t> categoryID) {
    // Storing the presenter on the page is what keeps the module alive. It must be set before the
    // page's view loads, because viewDidLoad sends the request only when `presenter` is set.
    vc->presenter = assembleModule<WeddingDetialsPresenter, WeddingDetialsRouter>(
        vc, std::make_shared<WeddingDetialsInteractor>(APICLient()), std::move(id), categoryID);
}

}  // namespace quil
