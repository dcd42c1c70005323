#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/finishing/provider-list/FinishingProvidersListCell.h"
#include "quil/finishing/provider-list/FinishingProvidersPresenterProtocol.h"
#include "quil/finishing/provider-list/FinishingProvidersViewProtocol.h"
#include "quil/ui/paging/ProviderListScreen.h"

#include <memory>
#include <string>

namespace quil {

// The finishing provider list: a result-count label over a table of providers, ten skeleton rows
// until the first page arrives, a footer spinner while a further page loads and an empty-state
// view for an empty list (ProviderListScreen). Created and configured by the router that opens it,
// then pushed. A row tap opens nothing.
class FinishingProviderListVC
    : public ProviderListScreen<FinishingProviderListVC, FinishingProvidersListCell, FinishingProvidersViewProtocol,
                                FinishingProvidersPresenterProtocol> {
public:
    static constexpr int placeholderRows = 10;
    static constexpr CGFloat rowHeight = 150;

    FinishingProviderListVC();
    // Creation from an archive is not supported: stops the program.
    [[noreturn]] static std::shared_ptr<FinishingProviderListVC> fromCoder();

    std::string ownerClassName() const override { return "FinishingProviderListVC"; }

    // Puts a skeleton on the count label, then lets the presenter set up and ask for page 1.
    void viewDidLoad() override;

    // FinishingProvidersViewProtocol
    void initUI() override;
    void showError(const CustomError& error) override;
    void reload() override;

    // Hides the empty-state view, registers the row, shows the navigation bar and titles the screen.
    virtual void initalSetup();

    const std::string& rowReuseIdentifier() const { return cellID; }
    std::string cellID = "FinishingProvidersListCell";
};

}  // namespace quil
