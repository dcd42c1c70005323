/*
 * Builds the plan look-up parameters, sends the request, and on success stores the plans and fires
 * the view callback, while a failure is only printed. The look-up holds the view model weakly, and
 * both callbacks start out as no-ops until a screen sets them.
 */
#include "quil/instalments/plans/InstallmentsViewModel.h"

#include "quil/core/PlatformNames.h"
#include "quil/core/APICLient.h"
#include "quil/instalments/plans/InstallmentValuesModel.h"

#include "platform/foundation/Console.h"

#include <utility>

namespace quil {

namespace {

// A callback that is never empty, so calling it is always safe.
std::function<void()> orNothing(std::function<void()> callback) {
    if (callback) return callback;
    return [] {};
}

}  // namespace

// With no-op callbacks from the start, a setData that runs before any setter only stores the
// plans.
InstallmentsViewModel::InstallmentsViewModel() : bindInstallmentsToView_(orNothing({})), bindError_(orNothing({})) {}

void InstallmentsViewModel::getInstallmentLookUp(int type, int categoryId, const std::string& isCustom,
                                                 const std::string& healthOpId) {
    Parameters params{{"serviceType", type}, {"isCustomOperation", isCustom}, {"kelvornOperationId", healthOpId}};
    // With categoryId 0 the key is left out: (7, 0, "false", "") sends three keys, while (7, 12,
    // "false", "") sends four.
    if (categoryId != 0) params.emplace("categoryId", categoryId);
    // Stored before sending, so param holds the latest look-up even if its reply never arrives.
    param = std::move(params);
    std::weak_ptr<InstallmentsViewModel> weakSelf = weak_from_this();
    APICLient().executeQuery<InstallmentValuesModel>(
        param, APIRouter::installment(), weakSelf, [weakSelf](Result<InstallmentValuesModel> result) {
            // A failure leaves data_, error_ and both callbacks as they were.
            if (result.isFailure()) {
                print(result.error().debugDescription());
                return;
            }
            if (auto self = weakSelf.lock()) self->setData(std::move(result).value().data);
        });
}

void InstallmentsViewModel::setBindInstallmentsToView(std::function<void()> callback) {
    bindInstallmentsToView_ = orNothing(std::move(callback));
}

void InstallmentsViewModel::setBindError(std::function<void()> callback) { bindError_ = orNothing(std::move(callback)); }

void InstallmentsViewModel::setData(std::optional<std::vector<InstallmentValuesType>> plans) {
    // Assigned before the callback runs, so the callback already reads the new plans through
    // data().
    data_ = std::move(plans);
    // A copy: the callback may replace itself.
    const std::function<void()> callback = bindInstallmentsToView_;
    callback();
}

}  // namespace quil
