#pragma once

#include "quil/core/ReplyToOutput.h"
#include "quil/core/Result.h"

#include <functional>
#include <memory>

namespace quil {

namespace detail {
// How an interactor protocol's `viewDidLoad` takes its output: `Output` and the pointer it comes in
// (a std::shared_ptr or a std::weak_ptr).
template <typename ViewDidLoad>
struct InteractorOutputOf;
template <typename Protocol, template <typename> class Pointer, typename Given>
struct InteractorOutputOf<void (Protocol::*)(const Pointer<Given>&)> {
    using Output = Given;
    using Parameter = Pointer<Given>;
};
}  // namespace detail

// What every module's interactor does besides its requests: it keeps its output (the presenter,
// weakly, as the presenter owns the interactor) from `viewDidLoad` on, and hands each reply to it,
// dropping a reply that finds the interactor or its output gone. `Self` is the interactor,
// `Protocol` its interactor protocol, whose `viewDidLoad` names the output.
//
//   client().executeQuery<CarDetailsModel>({}, APIRouter::getCarDetails(id), weak_from_this(),
//                                          toOutput<CarDetailsModel>(&CarDetailsInteractorOutputProtocol::carDetails));
template <typename Self, typename Protocol>
class ModuleInteractor : public Protocol, public std::enable_shared_from_this<Self> {
    using OutputOf = detail::InteractorOutputOf<decltype(&Protocol::viewDidLoad)>;

public:
    using Output = typename OutputOf::Output;

    void viewDidLoad(const typename OutputOf::Parameter& presenter) override { presenter_ = presenter; }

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
