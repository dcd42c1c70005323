#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/instalments/plans/InstallmentValuesType.h"

#include <optional>
#include <vector>

namespace quil {

// The reply of the instalment-plan look-up. One bad plan fails the whole reply; a reply without
// "data" (or with null) has no list, which is not the same as an empty one.
struct InstallmentValuesModel {
    // The plans in server order; the services tabs refer to a plan by its position.
    std::optional<std::vector<InstallmentValuesType>> data;
    bool status = false;

    static const FieldTable<InstallmentValuesModel>& fields();
};

}  // namespace quil
