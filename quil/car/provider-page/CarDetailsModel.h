#pragma once

#include "quil/car/provider-page/CarDetails.h"
#include "quil/core/json/FieldTableFwd.h"

#include <optional>

namespace quil {

// The reply of a car provider's details; a reply without "data" is still a reply.
struct CarDetailsModel {
    std::optional<CarDetails> data;
    std::optional<bool> status;

    static const FieldTable<CarDetailsModel>& fields();
};

}  // namespace quil
