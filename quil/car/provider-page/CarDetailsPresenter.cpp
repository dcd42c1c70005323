/*
 * Drives the car provider page. The page's viewDidLoad sends one details request for the
 * configured id. The reply comes back through carDetails. A failure stops there. A success is
 * turned into view calls, and any missing value is replaced by 0, "" or an empty list.
 */
#include "quil/car/provider-page/CarDetailsPresenter.h"

#include "quil/car/provider-page/CarDetailsInteractorProtocol.h"
#include "quil/car/provider-page/CarDetailsRouterProtocol.h"

namespace quil {

std::shared_ptr<CarDetailsPresenter> CarDetailsPresenter::make(const std::shared_ptr<CarDetailsViewProtocol>& view,
                                                               std::shared_ptr<CarDetailsRouterProtocol> router,
                                                               std::shared_ptr<CarDetailsInteractorProtocol> interactor,
                                                               std::optional<std::string> id) {
    // The presenter is created first and then passed to wired, which links it to the other parts
    // of the module.
    return wired(std::make_shared<CarDetailsPresenter>(view, std::move(router), std::move(interactor), std::move(id)));
}

CarDetailsPresenter::CarDetailsPresenter(const std::shared_ptr<CarDetailsViewProtocol>& view,
                                         std::shared_ptr<CarDetailsRouterProtocol> router,
                                         std::shared_ptr<CarDetailsInteractorProtocol> interactor,
                                         std::optional<std::string> id)
    : ProviderPagePresenter(view, std::move(router), std::move(interactor)), id(std::move(id)) {}

// With no id configured, this returns "".
std::string CarDetailsPresenter::getID() const { return id.value_or(""); }

// With no id configured, the request still goes out, for "CarServices/details/".
void CarDetailsPresenter::viewDidLoad() { interactor_->getCarDetails(getID()); }

void CarDetailsPresenter::carDetails(Result<CarDetailsModel> result) {
    // showsFailure returns true once it has handled a failed result, so only a success reaches
    // value() below.
    if (showsFailure(result)) return;
    // A reply without "data" becomes an empty CarDetails, so every view call below still happens
    // and each one gets its default.
    show(std::move(result).value().data.value_or(CarDetails{}));
}

void CarDetailsPresenter::show(const CarDetails& data) {
    using View = CarDetailsViewProtocol;
    // The branches are resolved once because both numBranch and carBranches use them, so the count
    // always matches the list.
    const auto branches = data.branches.value_or(std::vector<ServiceBranch>{});
    // A missing rating is passed as 0; the name and id are passed on still optional.
    showHeaderStart([&](View& view) { view.setRating(data.rating.value_or(0)); }, data.name, data.id);
    // The count goes through as an int, so three branches arrive as numBranch(3).
    call([&](View& view) { view.numBranch(static_cast<int>(branches.size())); });
    call([&](View& view) { view.setImageUrl(data.logoUrl.value_or("")); });
    call([&](View& view) { view.setAbout(data.about.value_or("")); });
    call([&](View& view) { view.carContact(data.contacts.value_or(std::vector<ServiceContacts>{})); });
    call([&](View& view) { view.carBrand(data.brandTypes.value_or(std::vector<BrandType>{})); });
    call([&](View& view) { view.carBranches(branches); });
    call([&](View& view) { view.getServices(data.services.value_or(std::vector<std::string>{})); });
    // This comes last, so it runs only after every tab input has been stored on the page.
    call([](View& view) { view.goToFirstFlag(); });
}

}  // namespace quil
