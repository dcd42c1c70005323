#pragma once

#include "quil/ui/provider-page/ProviderBranchesTab.h"

#include <memory>
#include <string>

namespace quil {

// The branches tab of the car provider page (rows and taps: ProviderBranchesTab). It wires the
// table itself.
class CarBranchesViewController : public ProviderBranchesTab {
public:
    CarBranchesViewController();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarBranchesViewController> fromCoder();

    std::string ownerClassName() const override { return "CarBranchesViewController"; }

    // Registers the row, becomes the table's delegate and data source, and reloads it (not for a
    // list that is present but empty: there is nothing to show either way).
    void viewDidLoad() override;
};

}  // namespace quil
