#pragma once

#include "quil/car/provider-list/CarProvidersListCell.h"
#include "quil/car/provider-list/CarProvidersListPresenterProtocol.h"
#include "quil/car/provider-list/CarProvidersListViewProtocol.h"
#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/ProviderListScreen.h"

#include <memory>
#include <string>

namespace quil {

// A titled, paged table of car providers with a result-count label and an empty-state view
// (ProviderListScreen). Created without arguments, configured by CarProvidersListConfigurator,
// then pushed.
class CarProvidersListVC : public ProviderListScreen<CarProvidersListVC, CarProvidersListCell,
                                                     CarProvidersListViewProtocol, CarProvidersListPresenterProtocol> {
public:
    static constexpr int placeholderRows = 5;
    static constexpr CGFloat rowHeight = 120;

    CarProvidersListVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarProvidersListVC> fromCoder();

    std::string ownerClassName() const override { return "CarProvidersListVC"; }

    void viewDidLoad() override;

    // CarProvidersListViewProtocol; the rest comes from PagedProviderList.
    void initalSetup() override;
};

}  // namespace quil
