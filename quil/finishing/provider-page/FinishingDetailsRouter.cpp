/*
 * Keeps the page it was made for as a weak pointer and returns a strong one on request, which is
 * empty once the page is gone.
 */
#include "quil/finishing/provider-page/FinishingDetailsRouter.h"

namespace quil {

FinishingDetailsRouter::FinishingDetailsRouter(
    const std::shared_ptr<FinishingDetailsViewController>& finishingDetailsViewController)
    : finishingDetailsViewController_(finishingDetailsViewController) {}

std::shared_ptr<FinishingDetailsViewController> FinishingDetailsRouter::finishingDetailsViewController() const {
    return finishingDetailsViewController_.lock();
}

}  // namespace quil
