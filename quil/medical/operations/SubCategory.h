#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/medical/operations/Owner.h"

#include <cstdint>
#include <string>

namespace quil::medical {

// One operation of the operations list, every member required.
struct SubCategory {
    std::string id;
    std::string operationName;
    std::string categoryName;
    // A whole number: a fractional rate fails the reply.
    std::int64_t rate = 0;
    // The monthly price the operation starts from; any JSON number.
    double startFrom = 0;
    std::string details;
    bool isFavourite = false;
    Owner owner;

    static const FieldTable<SubCategory>& fields();
};

}  // namespace quil::medical
