#pragma once

#include "quil/core/enums/ContactType.h"
#include "quil/core/json/FieldTableFwd.h"

#include <string>

namespace quil {

// One contact of a provider; the contact row shows `value`.
struct ServiceContacts {
    std::string value;
    ContactType type = ContactType::Facebook;

    static const FieldTable<ServiceContacts>& fields();
};

}  // namespace quil
