#pragma once

#include "quil/finishing/provider-list/FinishingProviderListCellProtocol.h"

#include <optional>
#include <string>

namespace quil {

// What the finishing provider list screen asks of its presenter; rows outside the list mean nothing.
class FinishingProvidersPresenterProtocol {
public:
    virtual ~FinishingProvidersPresenterProtocol() = default;

    virtual void viewDidLoad() = 0;
    // None while no list has arrived.
    virtual std::optional<int> providersCount() const = 0;
    virtual void configureCell(FinishingProviderListCellProtocol& cell, int at) = 0;
    // A row tap: opens nothing.
    virtual void didItemSelected(int at) = 0;
    // Nothing; no screen calls it.
    virtual void refresh() = 0;
    virtual void loadMore() = 0;
    // Nothing; no screen calls it.
    virtual void viewAllPressed(int for_) = 0;
    // The screen's title.
    virtual std::string getCategoryName() const = 0;
};

}  // namespace quil
