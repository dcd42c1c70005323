/*
 * Turns the configured id and category into one details request when the page loads, then fans the
 * reply out to the page as a fixed sequence of view calls. `make` builds the presenter and wires
 * it to the interactor, and `viewDidLoad` sends the request. `weddingDetails` drops failures and
 * empty replies, and `show` makes the calls.
 */
#include "quil/wedding/provider-page/WeddingDetialsPresenter.h"

#include "quil/wedding/provider-page/WeddingDetialsInteractorProtocol.h"
#include "quil/wedding/provider-page/WeddingDetialsRouterProtocol.h"

#include <utility>

namespace quil {

std::shared_ptr<WeddingDetialsPresenter> WeddingDetialsPresenter::make(
    const std::shared_ptr<WeddingDetailsViewProtocol>& view, std::shared_ptr<WeddingDetialsRouterProtocol> router,
    std::shared_ptr<WeddingDetialsInteractorProtocol> interactor, std::optional<std::string> id,
    std::optional<std::int64_t> categoryID) {
    // Created through make_shared before `wired`, so the presenter is already owned by a
    // shared_ptr when it is registered as the output.
    return wired(std::make_shared<WeddingDetialsPresenter>(view, std::move(router), std::move(interactor),
                                                           std::move(id), categoryID));
}

WeddingDetialsPresenter::WeddingDetialsPresenter(const std::shared_ptr<WeddingDetailsViewProtocol>& view,
                                                 std::shared_ptr<WeddingDetialsRouterProtocol> router,
                                                 std::shared_ptr<WeddingDetialsInteractorProtocol> interactor,
                                                 std::optional<std::string> id, std::optional<std::int64_t> categoryID)
    : ProviderPagePresenter(view, std::move(router), std::move(interactor)),
      id(std::move(id)),
      categoryID(categoryID) {}

// For example, a module configured without a category id asks with CategoryId 0.
void WeddingDetialsPresenter::viewDidLoad() { interactor_->getWeddingDetails(id.value_or(""), categoryID.value_or(0)); }

void WeddingDetialsPresenter::weddingDetails(Result<WeddingDetialsModel> result) {
    // Stops after a failure has been shown, so below this line `result.value()` is a success.
    if (showsFailure(result)) return;
    const auto& data = result.value().data;
    if (data) show(*data);
}

void WeddingDetialsPresenter::show(const WeddingDetails& data) {
    using View = WeddingDetailsViewProtocol;
    // Copied once so that the count passed to `branch` and the list passed to `branches` come from
    // the same vector. An absent list gives a count of 0 and an empty list.
    const auto branches = data.branches.value_or(std::vector<ServiceBranch>{});
    // The rating lambda runs inside the header start, between fetchDataSuccess and setName.
    showHeaderStart([&](View& view) { view.setRating(data.rating.value_or(0)); }, data.name, data.id);
    call([&](View& view) { view.branch(static_cast<int>(branches.size())); });
    call([&](View& view) { view.branches(branches); });
    call([&](View& view) { view.setImageUrl(data.logoUrl.value_or("")); });
    call([&](View& view) { view.setSliderImages(data.images.value_or(std::vector<std::string>{})); });
    call([&](View& view) { view.setAbout(data.about.value_or("")); });
    call([&](View& view) { view.weddingContact(data.contacts.value_or(std::vector<ServiceContacts>{})); });
    call([&](View& view) { view.weddingPackages(data.packages.value_or(std::vector<WeddingPackages>{})); });
    // An absent type becomes NONE, which makes the services tab keep its layout's texts.
    call([&](View& view) { view.weddingDetailsType(data.type.value_or(WeddingDetailsType::NONE)); });
    // Comes last, after every value the tabs read from the page has been stored.
    call([](View& view) { view.goToFirstFlag(); });
}

}  // namespace quil
