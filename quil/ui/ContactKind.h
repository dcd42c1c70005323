#pragma once

#include "quil/core/records/ServiceContacts.h"

#include <string>

namespace quil {

// How a provider page's contacts tab shows and opens a contact of each kind; shared by the car,
// wedding and finishing pages.
class ContactKind {
public:
    // The host's image shown for a kind of contact ("contactsCall" for Phone and Mobile).
    static std::string iconName(ContactType type);
    // The localisation key of the title of a kind of contact.
    static std::string titleKey(ContactType type);
    // What a tap opens: "tel://" + value for a Phone, "mailto:" + value for an Email, the value
    // alone for every other kind; the value is never changed.
    static std::string linkText(const ServiceContacts& contact);
};

}  // namespace quil
