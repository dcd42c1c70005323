#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/instalments/plans/InstallmentsViewModelProtocol.h"

#include "platform/net/ParameterValue.h"

#include <memory>

namespace quil {

// Loads the instalment plans a server offers for a service type and hands them to a screen
// through a callback. Owned by a services tab through a shared_ptr (a look-up in flight holds it
// weakly, so a reply for a tab that is gone is dropped):
//
//   viewModel = std::make_shared<InstallmentsViewModel>();
//   viewModel->getInstallmentLookUp(rawValue(InstallmentLoockUpTypeEnum::Car), 0, "false", "");
//   viewModel->setBindInstallmentsToView([weakTab] { ... read viewModel->data() ... });
//
// GET "Installments" with "serviceType", "categoryId" (only when not 0), "isCustomOperation" and
// "kelvornOperationId" (also when empty). A successful reply's list (or its absence) replaces
// `data`, whatever its "status"; when look-ups overlap, the reply that arrives last stands. A
// failure is printed and changes nothing.
class InstallmentsViewModel : public InstallmentsViewModelProtocol,
                              public std::enable_shared_from_this<InstallmentsViewModel> {
public:
    InstallmentsViewModel();

    void getInstallmentLookUp(int type, int categoryId, const std::string& isCustom,
                              const std::string& healthOpId) override;

    const std::function<void()>& bindInstallmentsToView() const override { return bindInstallmentsToView_; }
    void setBindInstallmentsToView(std::function<void()> callback) override;
    const std::function<void()>& bindError() const override { return bindError_; }
    void setBindError(std::function<void()> callback) override;
    const std::optional<std::vector<InstallmentValuesType>>& data() const override { return data_; }
    void setData(std::optional<std::vector<InstallmentValuesType>> plans) override;
    const std::optional<CustomError>& error() const override { return error_; }
    void setError(std::optional<CustomError> error) override { error_ = std::move(error); }

    // The parameters of the last look-up, kept after it was sent.
    Parameters param;

private:
    std::optional<std::vector<InstallmentValuesType>> data_;
    std::optional<CustomError> error_;
    std::function<void()> bindInstallmentsToView_;
    std::function<void()> bindError_;
};

}  // namespace quil
