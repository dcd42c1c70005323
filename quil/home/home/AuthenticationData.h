#pragma once

#include "quil/core/enums/QUILModulesEnum.h"
#include "quil/core/json/FieldTableFwd.h"
#include "quil/home/home/GuestUser.h"

#include <optional>
#include <string>
#include <vector>

namespace quil {

// The payload of the SDK authentication reply. Only `modules` is used: it lists the home rows.
struct AuthenticationData {
    std::optional<std::string> clientId;
    std::optional<std::string> clientSecret;
    std::optional<std::string> clientName;
    std::optional<std::vector<QUILModulesEnum>> modules;
    std::optional<GuestUser> guestUser;

    static const FieldTable<AuthenticationData>& fields();
    // A readable one-line form for the log. The client secret is left out: it must never reach
    // a console.
    std::string debugDescription() const;
};

}  // namespace quil
