/*
 * Converts ContactType between raw values and text. fromRaw accepts 1 (Facebook) through 6
 * (Mobile) and nothing else; toString returns the case name, or the raw number as text when no
 * case matches.
 */
#include "quil/core/enums/ContactType.h"

namespace quil {

template <>
std::optional<ContactType> fromRaw<ContactType>(int raw) {
    if (raw < rawValue(ContactType::Facebook) || raw > rawValue(ContactType::Mobile)) return std::nullopt;
    return static_cast<ContactType>(raw);
}

int rawValue(ContactType value) { return static_cast<int>(value); }

std::string toString(ContactType value) {
    switch (value) {
        case ContactType::Facebook: return "Facebook";
        case ContactType::Instagram: return "Instagram";
        case ContactType::Website: return "Website";
        case ContactType::Email: return "Email";
        case ContactType::Phone: return "Phone";
        case ContactType::Mobile: return "Mobile";
    }
    return std::to_string(rawValue(value));
}

}  // namespace quil
