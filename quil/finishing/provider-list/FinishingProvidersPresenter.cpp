#include "quil/finishing/provider-list/FinishingProvidersPresenter.h"

#include <utility>

namespace quil {

void FinishingProvidersPresenter::finishingServiceProviders(Result<FinishingProvidersListModel> result) {
    const std::optional<std::size_t> appended = pageReplied(std::move(result));
    // A further page that added nothing is still told to the screen, as an empty insertion.
    if (auto shown = view(); shown && appended == std::size_t{0}) shown->insertNewRows({});
}

}  // namespace quil
