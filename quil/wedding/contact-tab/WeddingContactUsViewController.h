#pragma once

#include "quil/ui/provider-page/ProviderContactsTab.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The contact tab of the wedding provider page (rows and taps: ProviderContactsTab). The page
// sets `weddingContact` once, before the view loads.
class WeddingContactUsViewController : public ProviderContactsTab {
public:
    WeddingContactUsViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingContactUsViewController> fromCoder();

    std::string ownerClassName() const override { return "WeddingContactUsViewController"; }

    // Becomes the table's delegate and data source, reloads it and registers the row.
    void viewDidLoad() override;

    // Nothing sets or reads it.
    std::optional<int> pageIndex;
    std::optional<std::vector<ServiceContacts>> weddingContact;
    // The row's layout file (its reuse identifier is ContactUsCell's).
    std::string cellId = "ContactUsCell";

protected:
    const std::optional<std::vector<ServiceContacts>>& contactList() const override { return weddingContact; }
};

}  // namespace quil
