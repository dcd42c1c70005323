#pragma once

#include <memory>
#include <utility>

namespace quil {

// What every module's configurator does: a router that knows the screen, then the presenter that
// joins screen, router and the given interactor, with the module's own arguments last.
//
//   vc->presenter = assembleModule<CartListPresenter, CartListRouter>(vc, std::make_shared<CartListInteractor>());
template <typename Presenter, typename Router, typename Screen, typename Interactor, typename... Arguments>
auto assembleModule(const std::shared_ptr<Screen>& screen, std::shared_ptr<Interactor> interactor,
                    Arguments&&... arguments) {
    auto router = std::make_shared<Router>(screen);
    return Presenter::make(screen, router, std::move(interactor), std::forward<Arguments>(arguments)...);
}

}  // namespace quil
