#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/finishing/provider-page/FinishingDetails.h"

namespace quil {

// The reply of a finishing provider's details: both members are required, so a reply without
// "data" (or with a null one) fails.
struct FinishingDetailsModel {
    FinishingDetails data;
    bool status = false;

    static const FieldTable<FinishingDetailsModel>& fields();
};

}  // namespace quil
