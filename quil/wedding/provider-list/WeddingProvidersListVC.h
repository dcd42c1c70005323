#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/ProviderListScreen.h"
#include "quil/wedding/provider-list/WeddingProviderListCell.h"
#include "quil/wedding/provider-list/WeddingProviderListPresenterProtocol.h"
#include "quil/wedding/provider-list/WeddingProviderListViewProtocol.h"

#include <memory>
#include <string>

namespace quil {

// The wedding provider list: a result-count label over a table of providers, ten skeleton rows
// until the first page arrives, a footer spinner while a further page loads and a no-data view
// for an empty list (ProviderListScreen). Created and configured by the router that opens it, then
// pushed.
class WeddingProvidersListVC
    : public ProviderListScreen<WeddingProvidersListVC, WeddingProviderListCell, WeddingProviderListViewProtocol,
                                WeddingProviderListPresenterProtocol> {
public:
    static constexpr int placeholderRows = 10;
    static constexpr CGFloat rowHeight = 120;

    WeddingProvidersListVC();
    // Creation from an archive is not supported: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingProvidersListVC> fromCoder();

    std::string ownerClassName() const override { return "WeddingProvidersListVC"; }

    void viewDidLoad() override;

    // Puts a skeleton on the count label, hides the no-data view, registers the row and titles the
    // screen.
    void initalSetup() override;

    const std::string& rowReuseIdentifier() const { return cellID; }
    std::string cellID = "WeddingProviderListCell";
};

}  // namespace quil
