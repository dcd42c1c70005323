#pragma once

#include "quil/ui/provider-page/ProviderBranchesTab.h"

#include <memory>
#include <optional>
#include <string>

namespace quil {

// The branches tab of the finishing provider page (rows and taps: ProviderBranchesTab). The page
// sets `branches` once, before the view loads; the layout file makes the tab the table's data
// source and delegate.
class FinishingBranchesViewController : public ProviderBranchesTab {
public:
    FinishingBranchesViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<FinishingBranchesViewController> fromCoder();

    std::string ownerClassName() const override { return "FinishingBranchesViewController"; }

    // Registers the row and reloads the table, except for a list that is present but empty.
    void viewDidLoad() override;

    std::optional<int> pageIndex;
};

}  // namespace quil
