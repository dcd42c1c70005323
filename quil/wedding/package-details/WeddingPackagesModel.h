#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/wedding/package-details/WeddingPackagesDetails.h"

#include <optional>

namespace quil {

// The reply of a wedding package's details. "status" is required; "data" may be missing or null.
struct WeddingPackagesModel {
    std::optional<WeddingPackagesDetails> data;
    bool status = false;

    static const FieldTable<WeddingPackagesModel>& fields();
};

}  // namespace quil
