#pragma once

#include "quil/core/Result.h"
#include "quil/ui/provider-page/ProviderPageViewProtocol.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace quil {

// A page a provider page presenter can talk to: it answers the header calls every vertical shares.
template <typename View>
concept ProviderPageView = std::derived_from<View, ProviderPageViewProtocol>;

// An interactor that takes `Presenter` as the output of its request.
template <typename Interactor, typename Presenter>
concept TakesPresenter = requires(Interactor& interactor, const std::shared_ptr<Presenter>& presenter) {
    interactor.viewDidLoad(presenter);
};

// What every provider page presenter does around its vertical's reply: it holds the page weakly,
// its router and its interactor; a failed reply reaches the page's showError alone; and each call
// of a reply finds the page anew, so a page that goes away meanwhile gets no more calls.
template <ProviderPageView View, typename Router, typename Interactor>
class ProviderPagePresenter {
protected:
    ProviderPagePresenter(const std::shared_ptr<View>& view, std::shared_ptr<Router> router,
                          std::shared_ptr<Interactor> interactor)
        : view_(view), router_(std::move(router)), interactor_(std::move(interactor)) {}

    // Makes `presenter` its interactor's output; sends nothing.
    template <typename Presenter>
        requires TakesPresenter<Interactor, Presenter>
    static std::shared_ptr<Presenter> wired(std::shared_ptr<Presenter> presenter) {
        presenter->interactor_->viewDidLoad(presenter);
        return presenter;
    }

    // Hands the error of a failed reply to the page; true when `result` failed.
    template <typename Model>
    bool showsFailure(const Result<Model>& result) const {
        if (!result.isFailure()) return false;
        if (auto view = view_.lock()) view->showError(result.error());
        return true;
    }

    // Runs `step` on the page while it is still there.
    template <std::invocable<View&> Step>
    void call(Step&& step) const {
        if (auto view = view_.lock()) std::forward<Step>(step)(*view);
    }

    // The calls every reply begins with: fetchDataSuccess, `showRating`, the name, then the id
    // ("" for a missing one).
    template <std::invocable<View&> ShowRating>
    void showHeaderStart(ShowRating&& showRating, const std::optional<std::string>& name,
                         const std::optional<std::string>& id) const {
        call([](View& view) { view.fetchDataSuccess(); });
        call(std::forward<ShowRating>(showRating));
        call([&](View& view) { view.setName(name.value_or("")); });
        call([&](View& view) { view.setProviderId(id.value_or("")); });
    }

    std::weak_ptr<View> view_;
    const std::shared_ptr<Router> router_;
    const std::shared_ptr<Interactor> interactor_;
};

}  // namespace quil
