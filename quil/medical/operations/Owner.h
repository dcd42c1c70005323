#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <cstdint>
#include <string>

// The operations records live in quil::medical so that their plain names never meet another
// vertical's.
namespace quil::medical {

// The medical provider that offers an operation.
struct Owner {
    std::string id;
    // Picture path below the asset base URL.
    std::string imageUrl;
    std::string name;
    std::int64_t type = 0;

    static const FieldTable<Owner>& fields();
};

}  // namespace quil::medical
