#pragma once

#include "quil/core/enums/RawValue.h"

#include <optional>
#include <string>

namespace quil {

// The kind of a provider contact; its text form is the case name.
enum class ContactType {
    Facebook = 1,
    Instagram = 2,
    Website = 3,
    Email = 4,
    Phone = 5,
    Mobile = 6,
};

template <>
std::optional<ContactType> fromRaw<ContactType>(int raw);
int rawValue(ContactType value);
std::string toString(ContactType value);

}  // namespace quil
