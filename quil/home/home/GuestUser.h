#pragma once

#include "quil/core/json/FieldTableFwd.h"

#include <optional>
#include <string>

namespace quil {

// The guest account the SDK authentication reports; decoded, never used.
struct GuestUser {
    std::optional<std::string> id;
    std::optional<std::string> createdAt;
    std::optional<std::string> registeredThrough;

    static const FieldTable<GuestUser>& fields();
    // A readable one-line form for the log.
    std::string debugDescription() const;
};

}  // namespace quil
