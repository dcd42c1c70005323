/*
 * Computes the selected plan's administration fee text with InstallmentCalculationsNEW and shows
 * it in a label. elementAt guards the row, so absent plans, an empty list or a row out of range
 * give no text and the label keeps its text.
 */
#include "quil/instalments/plans/SelectedPlanFee.h"

#include "quil/core/ElementAt.h"
#include "quil/core/PlatformNames.h"
#include "quil/instalments/plans/InstallmentCalculationsNEW.h"

#include "platform/uikit/UILabel.h"

#include <cstddef>

namespace quil {

std::optional<std::string> SelectedPlanFee::text(double totalCost, double downPayment,
                                                 const std::optional<std::vector<InstallmentValuesType>>& plans,
                                                 int selectedRow) {
    const InstallmentValuesType* plan = elementAt(plans, selectedRow);
    if (!plan) return std::nullopt;
    return InstallmentCalculationsNEW(totalCost, downPayment, *plan).applyAdminEquation();
}

void SelectedPlanFee::update(const std::shared_ptr<UILabel>& adminFeesLbl, double totalCost, double downPayment,
                             const std::optional<std::vector<InstallmentValuesType>>& plans, int selectedRow) {
    // Without a label the fee is not computed at all.
    if (!adminFeesLbl) return;
    if (auto fee = text(totalCost, downPayment, plans, selectedRow)) adminFeesLbl->setText(std::move(*fee));
}

}  // namespace quil
