#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/wedding/filter/WeddingFilter.h"

#include <optional>

namespace quil {

// The reply of the wedding filter's one request.
struct WeddingFilterModel {
    // Absent: the screen gets none of the lists.
    std::optional<WeddingFilter> data;
    bool status = false;

    static const FieldTable<WeddingFilterModel>& fields();
};

}  // namespace quil
