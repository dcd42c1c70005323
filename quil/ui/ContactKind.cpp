/*
 * Gives each `ContactType` its icon name and title localisation key, and builds the text that a
 * tap on a contact opens.
 */
#include "quil/ui/ContactKind.h"

namespace quil {

std::string ContactKind::iconName(ContactType type) {
    switch (type) {
        case ContactType::Facebook: return "contactsFb";
        case ContactType::Instagram: return "contactsInsta";
        case ContactType::Website: return "changeLangProfile";
        case ContactType::Email: return "mail";
        // Phone falls through to Mobile, so both get the call icon.
        case ContactType::Phone:
        case ContactType::Mobile: return "contactsCall";
    }
    // Reached only for a value outside the listed kinds, which gets an empty name.
    return "";
}

std::string ContactKind::titleKey(ContactType type) {
    switch (type) {
        case ContactType::Facebook: return "contact.facebook";
        case ContactType::Instagram: return "contact.insta";
        case ContactType::Website: return "contact.website";
        case ContactType::Email: return "contact.email";
        case ContactType::Phone: return "contact.phone";
        case ContactType::Mobile: return "contact.mobile";
    }
    return "";
}

std::string ContactKind::linkText(const ServiceContacts& contact) {
    switch (contact.type) {
        case ContactType::Phone: return "tel://" + contact.value;
        case ContactType::Email: return "mailto:" + contact.value;
        default: return contact.value;
    }
}

}  // namespace quil
