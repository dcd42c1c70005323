#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/home/services/Services.h"

#include <vector>

namespace quil {

// The reply of the main-categories endpoint.
struct ServicesModel {
    std::vector<Services> data;
    bool status = false;

    static const FieldTable<ServicesModel>& fields();
};

}  // namespace quil
