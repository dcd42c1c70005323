#pragma once

#include "quil/ui/provider-page/ProviderContactsTab.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// The contacts tab of the finishing provider page (rows and taps: ProviderContactsTab). The page
// sets `finishingContacts` once, before the view loads.
class FinishingContactVC : public ProviderContactsTab {
public:
    FinishingContactVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<FinishingContactVC> fromCoder();

    std::string ownerClassName() const override { return "FinishingContactVC"; }

    // Registers the row and reloads the table (its layout file makes this screen the table's data
    // source and delegate).
    void viewDidLoad() override;

    std::optional<int> pageIndex;
    std::optional<std::vector<ServiceContacts>> finishingContacts;

protected:
    const std::optional<std::vector<ServiceContacts>>& contactList() const override { return finishingContacts; }
};

}  // namespace quil
