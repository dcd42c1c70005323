#pragma once

#include "quil/core/enums/ContactType.h"

#include <string>

namespace quil {

struct ServiceContacts;

// How a provider page's contacts tab (car, wedding, finishing) shows and opens one contact: the
// host's icon and the localisation key of the title by the contact's kind, and the link a tap
// hands to the system.
class ContactRowLook {
public:
    // The host's image shown for a kind of contact ("contactsCall" for Phone and Mobile).
    static std::string iconName(ContactType type);
    // The localisation key of the title of a kind of contact.
    static std::string titleKey(ContactType type);
    // What a tap opens: "tel://" + value for a Phone, "mailto:" + value for an Email, the value
    // alone for every other kind (a Mobile too); the value is never changed.
    static std::string linkText(const ServiceContacts& contact);
};

}  // namespace quil
