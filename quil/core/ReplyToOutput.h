#pragma once

#include "quil/core/Result.h"

#include <functional>
#include <memory>
#include <utility>

namespace quil {

// The completion of an interactor's request: hands the result to the interactor's output (the
// presenter it holds weakly in `output`) through `handle`. A module that is gone, or whose output
// is gone, drops its late reply.
//
//   client.executeQuery<CartListModel>(params, APIRouter::getMyCart(), weak_from_this(),
//       replyToOutput<CartListModel>(weak_from_this(), &CartListInteractor::presenter_,
//                                    &CartListInteractorOutputProtocol::services));
template <typename Model, typename Interactor, typename Output, typename Handle>
std::function<void(Result<Model>)> replyToOutput(std::weak_ptr<Interactor> interactor,
                                                 std::weak_ptr<Output> Interactor::*output, Handle handle) {
    return [interactor = std::move(interactor), output, handle](Result<Model> result) {
        auto self = interactor.lock();
        if (!self) return;
        if (auto target = ((*self).*output).lock()) std::invoke(handle, *target, std::move(result));
    };
}

}  // namespace quil
