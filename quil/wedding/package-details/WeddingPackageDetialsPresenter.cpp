/*
 * Drives the package-details screen. make builds the presenter and registers it with the
 * interactor as the output. When the view loads, the presenter aligns the text, shows skeletons
 * and requests the package. The reply then either reports an error or fills each field of the
 * view. The view is held weakly and locked again for every call.
 */
#include "quil/wedding/package-details/WeddingPackageDetialsPresenter.h"

#include "quil/core/NumberText.h"
#include "quil/wedding/package-details/WeddingPackageDetialsInteractorProtocol.h"
#include "quil/wedding/package-details/WeddingPackageDetialsRouterProtocol.h"
#include "quil/wedding/package-details/WeddingPackageDetialsViewProtocol.h"

#include <functional>
#include <utility>

namespace quil {

std::shared_ptr<WeddingPackageDetialsPresenter> WeddingPackageDetialsPresenter::make(
    const std::shared_ptr<WeddingPackageDetialsViewProtocol>& view,
    std::shared_ptr<WeddingPackageDetialsRouterProtocol> router,
    std::shared_ptr<WeddingPackageDetialsInteractorProtocol> interactor, std::optional<std::string> id) {
    auto presenter = std::make_shared<WeddingPackageDetialsPresenter>(view, std::move(router), std::move(interactor),
                                                                      std::move(id));
    // Registration needs a shared_ptr to the presenter that already exists, so it cannot happen in
    // the constructor; use make, not the constructor, or no reply will ever reach the presenter.
    presenter->interactor_->viewDidLoad(presenter);
    return presenter;
}

WeddingPackageDetialsPresenter::WeddingPackageDetialsPresenter(
    const std::shared_ptr<WeddingPackageDetialsViewProtocol>& view,
    std::shared_ptr<WeddingPackageDetialsRouterProtocol> router,
    std::shared_ptr<WeddingPackageDetialsInteractorProtocol> interactor, std::optional<std::string> id)
    : id(std::move(id)), view_(view), router_(std::move(router)), interactor_(std::move(interactor)) {}

void WeddingPackageDetialsPresenter::viewDidLoad() {
    if (auto view = view_.lock()) view->initialSetup();
    if (auto view = view_.lock()) view->showSkeleton();
    getPackageDetails();
}

void WeddingPackageDetialsPresenter::getPackageDetails() {
    // Without an id nothing is requested, so the skeletons stay on screen, because only a reply
    // hides them.
    if (id) interactor_->getPackageDetails(*id);
}

void WeddingPackageDetialsPresenter::details(const Result<WeddingPackagesModel>& result) {
    // The skeletons come down first, for a failure and a success alike.
    if (auto view = view_.lock()) view->hideSkeleton();
    if (result.isFailure()) {
        if (auto view = view_.lock()) view->showError(result.error());
        return;
    }
    // A successful reply with no data leaves every field at its layout value.
    if (const auto& data = result.value().data) updateData(*data);
}

void WeddingPackageDetialsPresenter::updateData(const WeddingPackagesDetails& data) {
    // The screen may go away during any call: each call finds it anew.
    auto call = [this](const std::function<void(WeddingPackageDetialsViewProtocol&)>& step) {
        if (auto view = view_.lock()) step(*view);
    };
    call([&](WeddingPackageDetialsViewProtocol& view) {
        // A missing field still leads to a call, with an empty default: no images appends nothing,
        // a missing price is formatted from 0, and a missing type becomes NONE, which keeps the
        // heading.
        view.setImages(data.images.value_or(std::vector<std::string>{}));
    });
    call([&](WeddingPackageDetialsViewProtocol& view) { view.setDetails(data.details.value_or("")); });
    call([&](WeddingPackageDetialsViewProtocol& view) { view.setAbout(data.about.value_or("")); });
    call([&](WeddingPackageDetialsViewProtocol& view) { view.packageTitle(data.title.value_or("")); });
    call([&](WeddingPackageDetialsViewProtocol& view) {
        view.setPrice(NumberText::plainDecimal(data.price.value_or(0)));
    });
    call([&](WeddingPackageDetialsViewProtocol& view) { view.setType(data.type.value_or(WeddingDetailsType::NONE)); });
}

}  // namespace quil
