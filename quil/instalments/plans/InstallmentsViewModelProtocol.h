#pragma once

#include "quil/core/CustomError.h"
#include "quil/instalments/plans/InstallmentValuesType.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// What a services tab needs of its plan loader: one look-up, the plans it delivered and the
// callback that announces them.
class InstallmentsViewModelProtocol {
public:
    virtual ~InstallmentsViewModelProtocol() = default;

    // Starts one look-up of the plans of a service type (a raw InstallmentLoockUpTypeEnum value:
    // car 7, wedding 5, finishing 8); `categoryId` 0 means no category. The plans arrive later
    // through `data` and `bindInstallmentsToView`.
    virtual void getInstallmentLookUp(int type, int categoryId, const std::string& isCustom,
                                      const std::string& healthOpId) = 0;

    // Called after every assignment of `data`, on the main run loop.
    virtual const std::function<void()>& bindInstallmentsToView() const = 0;
    virtual void setBindInstallmentsToView(std::function<void()> callback) = 0;
    // Kept for a screen that wishes to set it; the loader never calls it.
    virtual const std::function<void()>& bindError() const = 0;
    virtual void setBindError(std::function<void()> callback) = 0;

    // The plans of the last successful look-up; none until one succeeds.
    virtual const std::optional<std::vector<InstallmentValuesType>>& data() const = 0;
    // Stores the plans and calls `bindInstallmentsToView`.
    virtual void setData(std::optional<std::vector<InstallmentValuesType>> plans) = 0;
    virtual const std::optional<CustomError>& error() const = 0;
    // Stores the error; nothing else happens.
    virtual void setError(std::optional<CustomError> error) = 0;
};

}  // namespace quil
