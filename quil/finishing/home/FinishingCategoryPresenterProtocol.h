#pragma once

#include "quil/finishing/home/FinishingCategoryCellProtocol.h"
#include "quil/finishing/home/FinishingProviderCellProtocol.h"

#include <optional>
#include <string>

namespace quil {

// What the finishing home screen asks of its presenter. A category is addressed by its row (`for`),
// a provider by its item in that row's strip (`at`); positions outside the lists mean nothing.
class FinishingCategoryPresenterProtocol {
public:
    virtual ~FinishingCategoryPresenterProtocol() = default;

    virtual void viewDidLoad() = 0;
    // None while no list has arrived.
    virtual std::optional<int> categoriesCount() const = 0;
    virtual void configureCell(FinishingCategoryCellProtocol& cell, int at) = 0;
    virtual void didItemSelected(int for_, int at) = 0;
    virtual void refresh() = 0;
    // None while no list has arrived.
    virtual std::optional<int> carProvidersCount(int for_) const = 0;
    virtual void configureCarProviderCell(FinishingProviderCellProtocol& cell, int for_, int at) = 0;
    virtual void loadMore() = 0;
    virtual void viewAllPressed(int for_) = 0;
    // No text searches nothing; any text, even blanks, opens the list for it.
    virtual void search(const std::optional<std::string>& searchText) = 0;
};

}  // namespace quil
