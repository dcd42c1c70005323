#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/instalments/plans/InstallmentValuesType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The administration fee of the plan chosen on a car, wedding or finishing services tab. The tabs
// refresh their fee label after every edit of the price or the down payment and every plan
// choice, also before the plans have arrived, after a failed look-up or with an empty list; with
// no plan at the selected row the label keeps what it shows and nothing is computed.
//
//   SelectedPlanFee::update(adminFeesLbl.lock(), totalCostVal, downpaymentValue, installmentPlans, selectedRow);
class SelectedPlanFee {
public:
    // The fee text of the plan at `selectedRow`; nothing when `plans` holds none there.
    static std::optional<std::string> text(double totalCost, double downPayment,
                                           const std::optional<std::vector<InstallmentValuesType>>& plans,
                                           int selectedRow);
    // Shows that text in `adminFeesLbl`; with no plan at the row, or no label, changes nothing.
    static void update(const std::shared_ptr<UILabel>& adminFeesLbl, double totalCost, double downPayment,
                       const std::optional<std::vector<InstallmentValuesType>>& plans, int selectedRow);
};

}  // namespace quil
