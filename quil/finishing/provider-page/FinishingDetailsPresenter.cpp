#include "quil/finishing/provider-page/FinishingDetailsPresenter.h"

#include "quil/finishing/provider-page/FinishingDetailsInteractorProtocol.h"
#include "quil/finishing/provider-page/FinishingDetailsRouterProtocol.h"
#include "quil/finishing/provider-page/FinishingDetailsViewProtocol.h"

#include <functional>

namespace quil {

std::shared_ptr<FinishingDetailsPresenter> FinishingDetailsPresenter::make(
    const std::shared_ptr<FinishingDetailsViewProtocol>& view, std::shared_ptr<FinishingDetailsRouterProtocol> router,
    std::shared_ptr<FinishingDetailsInteractorProtocol> interactor, std::string id) {
    auto presenter =
        std::make_shared<FinishingDetailsPresenter>(view, std::move(router), std::move(interactor), std::move(id));
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

FinishingDetailsPresenter::FinishingDetailsPresenter(const std::shared_ptr<FinishingDetailsViewProtocol>& view,
                                                     std::shared_ptr<FinishingDetailsRouterProtocol> router,
                                                     std::shared_ptr<FinishingDetailsInteractorProtocol> interactor,
                                                     std::string id)
    : id(std::move(id)), view_(view), router_(std::move(router)), interactor_(std::move(interactor)) {}

void FinishingDetailsPresenter::viewDidLoad() {
    if (auto view = view_.lock()) view->initSetup();
    getFinishingDetails();
}

std::string FinishingDetailsPresenter::getID() const { return id.value_or(""); }

void FinishingDetailsPresenter::getFinishingDetails() {
    if (id) interactor_->getFinishingDetails(*id);
}

void FinishingDetailsPresenter::finishingDetails(Result<FinishingDetailsModel> result) {
    if (result.isFailure()) {
        if (auto view = view_.lock()) view->showError(result.error());
        return;
    }
    show(result.value().data);
}

void FinishingDetailsPresenter::show(const FinishingDetails& details) {
    // The page may go away during any call: each call finds it anew.
    auto call = [this](const std::function<void(FinishingDetailsViewProtocol&)>& step) {
        if (auto view = view_.lock()) step(*view);
    };
    const auto branches = details.branches.value_or(std::vector<ServiceBranch>{});
    call([](FinishingDetailsViewProtocol& view) { view.fetchDataSuccess(); });
    call([&](FinishingDetailsViewProtocol& view) { view.setRating(details.rating); });
    call([&](FinishingDetailsViewProtocol& view) { view.setName(details.name.value_or("")); });
    call([&](FinishingDetailsViewProtocol& view) { view.setProviderId(details.id.value_or("")); });
    call([&](FinishingDetailsViewProtocol& view) { view.numBranch(static_cast<int>(branches.size())); });
    call([&](FinishingDetailsViewProtocol& view) { view.setImageUrl(details.logoUrl.value_or("")); });
    call([&](FinishingDetailsViewProtocol& view) { view.setAbout(details.about.value_or("")); });
    call([&](FinishingDetailsViewProtocol& view) {
        view.finishingContacts(details.contacts.value_or(std::vector<ServiceContacts>{}));
    });
    call([&](FinishingDetailsViewProtocol& view) { view.FinishingBranches(branches); });
    call([&](FinishingDetailsViewProtocol& view) { view.showImages(details.images); });
    call([&](FinishingDetailsViewProtocol& view) { view.providerType(rawValue(details.productType)); });
    call([&](FinishingDetailsViewProtocol& view) {
        view.finishingPackages(details.packageDtos.value_or(std::vector<FinishingPackages>{}));
    });
    call([&](FinishingDetailsViewProtocol& view) { view.ShowtotalProviderCost(details.pricePerMeter.value_or(0)); });
    call([](FinishingDetailsViewProtocol& view) { view.goToFirstFlag(); });
}

}  // namespace quil
