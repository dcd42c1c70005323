#pragma once

#include "quil/ui/provider-page/ProviderContactsTab.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The contacts tab of the car provider page (rows and taps: ProviderContactsTab). The page sets
// `carContact` once, before the view loads.
class CarContactVC : public ProviderContactsTab {
public:
    CarContactVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarContactVC> fromCoder();

    std::string ownerClassName() const override { return "CarContactVC"; }

    // Registers the row and reloads the table (its layout file makes this screen the table's data
    // source and delegate).
    void viewDidLoad() override;

    // The host's image shown for a kind of contact ("contactsCall" for Phone and Mobile).
    static std::string iconName(ContactType type);
    // The localisation key of the title of a kind of contact.
    static std::string titleKey(ContactType type);
    // What a tap opens: "tel://" + value for a Phone, "mailto:" + value for an Email, the value
    // alone for every other kind; the value is never changed.
    static std::string linkText(const ServiceContacts& contact);

    std::optional<std::vector<ServiceContacts>> carContact;

protected:
    const std::optional<std::vector<ServiceContacts>>& contactList() const override { return carContact; }
};

}  // namespace quil
