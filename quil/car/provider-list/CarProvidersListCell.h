#pragma once

#include "quil/car/provider-list/CarProviderListCellProtocol.h"
#include "quil/core/PlatformNames.h"
#include "quil/ui/paging/ProviderRowCell.h"

#include <string>

namespace quil {

struct CarProvider;

// A row of the car provider list (ProviderRowCell), "carAvatar" when a logo cannot be loaded.
class CarProvidersListCell : public ProviderRowCell<CarProviderListCellProtocol> {
public:
    CarProvidersListCell();

    std::string className() const override { return "CarProvidersListCell"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    // Unused: the presenter fills the row through the four setters.
    virtual void configureCell(const CarProvider& obj);

    // The count followed by one blank.
    void branches(const std::string& with) override;
};

}  // namespace quil
