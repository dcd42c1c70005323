#include "quil/car/provider-page/CarDetailsPresenter.h"

#include "quil/car/provider-page/CarDetailsInteractorProtocol.h"
#include "quil/car/provider-page/CarDetailsRouterProtocol.h"
#include "quil/car/provider-page/CarDetailsViewProtocol.h"

#include <functional>

namespace quil {

std::shared_ptr<CarDetailsPresenter> CarDetailsPresenter::make(const std::shared_ptr<CarDetailsViewProtocol>& view,
                                                               std::shared_ptr<CarDetailsRouterProtocol> router,
                                                               std::shared_ptr<CarDetailsInteractorProtocol> interactor,
                                                               std::optional<std::string> id) {
    auto presenter = std::make_shared<CarDetailsPresenter>(view, std::move(router), std::move(interactor), std::move(id));
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

CarDetailsPresenter::CarDetailsPresenter(const std::shared_ptr<CarDetailsViewProtocol>& view,
                                         std::shared_ptr<CarDetailsRouterProtocol> router,
                                         std::shared_ptr<CarDetailsInteractorProtocol> interactor,
                                         std::optional<std::string> id)
    : id(std::move(id)), view_(view), router_(std::move(router)), interactor_(std::move(interactor)) {}

std::string CarDetailsPresenter::getID() const { return id.value_or(""); }

void CarDetailsPresenter::viewDidLoad() { interactor_->getCarDetails(getID()); }

void CarDetailsPresenter::carDetails(Result<CarDetailsModel> result) {
    if (result.isFailure()) {
        if (auto view = view_.lock()) view->showError(result.error());
        return;
    }
    show(std::move(result).value().data.value_or(CarDetails{}));
}

void CarDetailsPresenter::show(const CarDetails& data) {
    // The page may go away during any call: each call finds it anew.
    auto call = [this](const std::function<void(CarDetailsViewProtocol&)>& step) {
        if (auto view = view_.lock()) step(*view);
    };
    const auto branches = data.branches.value_or(std::vector<ServiceBranch>{});
    call([](CarDetailsViewProtocol& view) { view.fetchDataSuccess(); });
    call([&](CarDetailsViewProtocol& view) { view.setRating(data.rating.value_or(0)); });
    call([&](CarDetailsViewProtocol& view) { view.setName(data.name.value_or("")); });
    call([&](CarDetailsViewProtocol& view) { view.setProviderId(data.id.value_or("")); });
    call([&](CarDetailsViewProtocol& view) { view.numBranch(static_cast<int>(branches.size())); });
    call([&](CarDetailsViewProtocol& view) { view.setImageUrl(data.logoUrl.value_or("")); });
    call([&](CarDetailsViewProtocol& view) { view.setAbout(data.about.value_or("")); });
    call([&](CarDetailsViewProtocol& view) { view.carContact(data.contacts.value_or(std::vector<ServiceContacts>{})); });
    call([&](CarDetailsViewProtocol& view) { view.carBrand(data.brandTypes.value_or(std::vector<BrandType>{})); });
    call([&](CarDetailsViewProtocol& view) { view.carBranches(branches); });
    call([&](CarDetailsViewProtocol& view) { view.getServices(data.services.value_or(std::vector<std::string>{})); });
    call([](CarDetailsViewProtocol& view) { view.goToFirstFlag(); });
}

}  // namespace quil
