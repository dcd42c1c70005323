#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/wedding/provider-page/WeddingDetails.h"

#include <optional>

namespace quil {

// The reply of a wedding provider's details. "status" is required; a reply without "data" (or
// with "data": null) is still a reply.
struct WeddingDetialsModel {
    std::optional<WeddingDetails> data;
    bool status = false;

    static const FieldTable<WeddingDetialsModel>& fields();
};

}  // namespace quil
