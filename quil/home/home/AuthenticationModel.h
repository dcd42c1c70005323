#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/home/home/AuthenticationData.h"

#include <string>

namespace quil {

// The reply envelope of the SDK authentication ("SDKAuth/auth").
struct AuthenticationModel {
    AuthenticationData data;
    bool status = false;

    static const FieldTable<AuthenticationModel>& fields();
    // A readable one-line form for the log (without the client secret).
    std::string debugDescription() const;
};

}  // namespace quil
