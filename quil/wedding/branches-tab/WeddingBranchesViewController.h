#pragma once

#include "quil/ui/provider-page/ProviderBranchesTab.h"

#include <memory>
#include <string>

namespace quil {

// The branches tab of the wedding provider page (rows and taps: ProviderBranchesTab). Its layout
// file makes the tab the table's data source and delegate.
class WeddingBranchesViewController : public ProviderBranchesTab {
public:
    WeddingBranchesViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingBranchesViewController> fromCoder();

    std::string ownerClassName() const override { return "WeddingBranchesViewController"; }

    // Registers the branch row.
    void viewDidLoad() override;
};

}  // namespace quil
