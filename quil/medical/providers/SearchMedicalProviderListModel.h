#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/medical/providers/OperationsListOwner.h"

#include <vector>

namespace quil {

// A list of provider-name suggestions, without paging. No request answers with it today.
struct SearchMedicalProviderListModel {
    // Required, possibly empty.
    std::vector<OperationsListOwner> data;
    bool status = false;

    static const FieldTable<SearchMedicalProviderListModel>& fields();
};

}  // namespace quil
