#include "quil/wedding/provider-page/WeddingDetialsPresenter.h"

#include "quil/wedding/provider-page/WeddingDetailsViewProtocol.h"
#include "quil/wedding/provider-page/WeddingDetialsInteractorProtocol.h"
#include "quil/wedding/provider-page/WeddingDetialsRouterProtocol.h"

#include <functional>
#include <utility>

namespace quil {

std::shared_ptr<WeddingDetialsPresenter> WeddingDetialsPresenter::make(
    const std::shared_ptr<WeddingDetailsViewProtocol>& view, std::shared_ptr<WeddingDetialsRouterProtocol> router,
    std::shared_ptr<WeddingDetialsInteractorProtocol> interactor, std::optional<std::string> id,
    std::optional<std::int64_t> categoryID) {
    auto presenter = std::make_shared<WeddingDetialsPresenter>(view, std::move(router), std::move(interactor),
                                                               std::move(id), categoryID);
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

WeddingDetialsPresenter::WeddingDetialsPresenter(const std::shared_ptr<WeddingDetailsViewProtocol>& view,
                                                 std::shared_ptr<WeddingDetialsRouterProtocol> router,
                                                 std::shared_ptr<WeddingDetialsInteractorProtocol> interactor,
                                                 std::optional<std::string> id, std::optional<std::int64_t> categoryID)
    : id(std::move(id)),
      categoryID(categoryID),
      view_(view),
      router_(std::move(router)),
      interactor_(std::move(interactor)) {}

void WeddingDetialsPresenter::viewDidLoad() { interactor_->getWeddingDetails(id.value_or(""), categoryID.value_or(0)); }

void WeddingDetialsPresenter::weddingDetails(Result<WeddingDetialsModel> result) {
    if (result.isFailure()) {
        if (auto view = view_.lock()) view->showError(result.error());
        return;
    }
    const auto& data = result.value().data;
    if (data) show(*data);
}

void WeddingDetialsPresenter::show(const WeddingDetails& data) {
    // The page may go away during any call: each call finds it anew.
    auto call = [this](const std::function<void(WeddingDetailsViewProtocol&)>& step) {
        if (auto view = view_.lock()) step(*view);
    };
    const auto branches = data.branches.value_or(std::vector<ServiceBranch>{});
    call([](WeddingDetailsViewProtocol& view) { view.fetchDataSuccess(); });
    call([&](WeddingDetailsViewProtocol& view) { view.setRating(data.rating.value_or(0)); });
    call([&](WeddingDetailsViewProtocol& view) { view.setName(data.name.value_or("")); });
    call([&](WeddingDetailsViewProtocol& view) { view.setProviderId(data.id.value_or("")); });
    call([&](WeddingDetailsViewProtocol& view) { view.branch(static_cast<int>(branches.size())); });
    call([&](WeddingDetailsViewProtocol& view) { view.branches(branches); });
    call([&](WeddingDetailsViewProtocol& view) { view.setImageUrl(data.logoUrl.value_or("")); });
    call([&](WeddingDetailsViewProtocol& view) {
        view.setSliderImages(data.images.value_or(std::vector<std::string>{}));
    });
    call([&](WeddingDetailsViewProtocol& view) { view.setAbout(data.about.value_or("")); });
    call([&](WeddingDetailsViewProtocol& view) {
        view.weddingContact(data.contacts.value_or(std::vector<ServiceContacts>{}));
    });
    call([&](WeddingDetailsViewProtocol& view) {
        view.weddingPackages(data.packages.value_or(std::vector<WeddingPackages>{}));
    });
    call([&](WeddingDetailsViewProtocol& view) {
        view.weddingDetailsType(data.type.value_or(WeddingDetailsType::NONE));
    });
    call([](WeddingDetailsViewProtocol& view) { view.goToFirstFlag(); });
}

}  // namespace quil
