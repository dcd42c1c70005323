#pragma once

#include "quil/core/ReplyToOutput.h"
#include "quil/core/Result.h"

#include <functional>
#include <memory>

namespace quil {

namespace detail {
// The output type an interactor protocol's `viewDidLoad(const std::shared_ptr<Output>&)` takes.
template <typename ViewDidLoad>
struct InteractorOutputOf;
template <typename Protocol, typename Output>
struct InteractorOutputOf<void (Protocol::*)(const std::shared_ptr<Output>&)> {
    using type = Output;
};
}  // namespace detail

// What every module's interactor does besides its requests: it keeps its output (the presenter,
// weakly, as the presenter owns the interactor) from `viewDidLoad` on, and hands each reply to it,
// dropping a reply that finds the interactor or its output gone. `Self` is the interactor,
// `Protocol` its interactor protocol, whose `viewDidLoad` names the output.
//
//   client.executeQuery<CarDetailsModel>({}, APIRouter::getCarDetails(id), weak_from_this(),
//                                        toOutput<CarDetailsModel>(&CarDetailsInteractorOutputProtocol::carDetails));
template <typename Self, typename Protocol>
class ModuleInteractor : public Protocol, public std::enable_shared_from_this<Self> {
public:
    using Output = typename detail::InteractorOutputOf<decltype(&Protocol::viewDidLoad)>::type;

    void viewDidLoad(const std::shared_ptr<Output>& presenter) override { presenter_ = presenter; }

protected:
    // The completion that passes a request's result to the output's `handle`.
    template <typename Model, typename Handle>
    std::function<void(Result<Model>)> toOutput(Handle handle) {
        return replyToOutput<Model, ModuleInteractor>(this->weak_from_this(), &ModuleInteractor::presenter_, handle);
    }

private:
    std::weak_ptr<Output> presenter_;
};

}  // namespace quil
