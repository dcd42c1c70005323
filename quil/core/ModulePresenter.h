#pragma once

#include <memory>
#include <utility>

namespace quil {

// What every module's presenter holds and how it is made: the screen weakly (the screen owns the
// presenter), its router and interactor for good, and `make`, which registers the new presenter
// as the interactor's output. `Self` is the presenter; it takes these constructors over with
// `using ModulePresenter::ModulePresenter;`.
template <typename Self, typename View, typename Router, typename Interactor>
class ModulePresenter {
public:
    // Builds the presenter and registers it as the interactor's output.
    static std::shared_ptr<Self> make(const std::shared_ptr<View>& view, std::shared_ptr<Router> router,
                                      std::shared_ptr<Interactor> interactor) {
        auto presenter = std::make_shared<Self>(view, std::move(router), interactor);
        interactor->viewDidLoad(presenter);
        return presenter;
    }

    // Use `make`; public only for std::make_shared.
    ModulePresenter(const std::shared_ptr<View>& view, std::shared_ptr<Router> router,
                    std::shared_ptr<Interactor> interactor)
        : view_(view), router_(std::move(router)), interactor_(std::move(interactor)) {}

protected:
    std::weak_ptr<View> view_;
    const std::shared_ptr<Router> router_;
    const std::shared_ptr<Interactor> interactor_;
};

}  // namespace quil
