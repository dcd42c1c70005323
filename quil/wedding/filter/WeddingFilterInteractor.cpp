#include "quil/wedding/filter/WeddingFilterInteractor.h"

#include "quil/core/APICLient.h"
#include "quil/core/ReplyToOutput.h"
#include "quil/wedding/filter/WeddingFilterInteractorOutputProtocol.h"

#include <utility>

namespace quil {

void WeddingFilterInteractor::viewDidLoad(const std::shared_ptr<WeddingFilterInteractorOutputProtocol>& presenter) {
    presenter_ = presenter;
}

void WeddingFilterInteractor::stopRequests() { APICLient().stopRequestsOf(shared_from_this()); }

void WeddingFilterInteractor::getPreFilter() {
    APICLient().executeQuery<WeddingFilterModel>(
        {}, APIRouter::WeddingPreFilter(), weak_from_this(),
        replyToOutput<WeddingFilterModel>(weak_from_this(), &WeddingFilterInteractor::presenter_,
                                          &WeddingFilterInteractorOutputProtocol::preFilter));
}

}  // namespace quil
