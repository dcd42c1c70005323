#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/instalments/package-details/PackageDetials.h"

namespace quil {

// The reply of the package-details request; "data" and "status" are both required.
struct PackageModel {
    PackageDetials data;
    bool status = false;

    static const FieldTable<PackageModel>& fields();
};

}  // namespace quil
