/*
 * Runs the finishing provider page. When the view loads, it sets up the page and asks for the
 * details of its id. A failed reply is handed to the failure handling, and a good one is pushed to
 * the page one field per call. Instances are created through make, which passes the new presenter
 * to wired before returning it.
 */
#include "quil/finishing/provider-page/FinishingDetailsPresenter.h"

#include "quil/finishing/provider-page/FinishingDetailsInteractorProtocol.h"
#include "quil/finishing/provider-page/FinishingDetailsRouterProtocol.h"

namespace quil {

std::shared_ptr<FinishingDetailsPresenter> FinishingDetailsPresenter::make(
    const std::shared_ptr<FinishingDetailsViewProtocol>& view, std::shared_ptr<FinishingDetailsRouterProtocol> router,
    std::shared_ptr<FinishingDetailsInteractorProtocol> interactor, std::string id) {
    return wired(
        std::make_shared<FinishingDetailsPresenter>(view, std::move(router), std::move(interactor), std::move(id)));
}

FinishingDetailsPresenter::FinishingDetailsPresenter(const std::shared_ptr<FinishingDetailsViewProtocol>& view,
                                                     std::shared_ptr<FinishingDetailsRouterProtocol> router,
                                                     std::shared_ptr<FinishingDetailsInteractorProtocol> interactor,
                                                     std::string id)
    : ProviderPagePresenter(view, std::move(router), std::move(interactor)), id(std::move(id)) {}

void FinishingDetailsPresenter::viewDidLoad() {
    // initSetup runs before the request so the page is ready before any reply reaches it.
    if (auto view = view_.lock()) view->initSetup();
    getFinishingDetails();
}

// An absent id reads as an empty text.
std::string FinishingDetailsPresenter::getID() const { return id.value_or(""); }

void FinishingDetailsPresenter::getFinishingDetails() {
    // Without an id no request is sent, and the page stays as initSetup left it.
    if (id) interactor_->getFinishingDetails(*id);
}

void FinishingDetailsPresenter::finishingDetails(Result<FinishingDetailsModel> result) {
    // When showsFailure returns true, the reply is not shown.
    if (showsFailure(result)) return;
    show(result.value().data);
}

void FinishingDetailsPresenter::show(const FinishingDetails& details) {
    using View = FinishingDetailsViewProtocol;
    // The branches are copied once so the count and the list shown come from the same vector;
    // absent branches give a count of 0 and an empty list.
    const auto branches = details.branches.value_or(std::vector<ServiceBranch>{});
    // The header starts with the rating, name and id; every other field follows in its own call.
    showHeaderStart([&](View& view) { view.setRating(details.rating); }, details.name, details.id);
    call([&](View& view) { view.numBranch(static_cast<int>(branches.size())); });
    call([&](View& view) { view.setImageUrl(details.logoUrl.value_or("")); });
    call([&](View& view) { view.setAbout(details.about.value_or("")); });
    call([&](View& view) { view.finishingContacts(details.contacts.value_or(std::vector<ServiceContacts>{})); });
    call([&](View& view) { view.FinishingBranches(branches); });
    // Images are passed as the optional itself, so the page can tell an absent list from an empty
    // one.
    call([&](View& view) { view.showImages(details.images); });
    call([&](View& view) { view.providerType(rawValue(details.productType)); });
    call([&](View& view) { view.finishingPackages(details.packageDtos.value_or(std::vector<FinishingPackages>{})); });
    // A missing price per meter is shown as 0.
    call([&](View& view) { view.ShowtotalProviderCost(details.pricePerMeter.value_or(0)); });
    // goToFirstFlag comes last, after every other field has been set.
    call([](View& view) { view.goToFirstFlag(); });
}

}  // namespace quil
