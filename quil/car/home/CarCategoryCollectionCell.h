#pragma once

#include "quil/car/home/CarProviderCellProtocol.h"
#include "quil/ui/strips/ProviderCardCell.h"

#include <string>

namespace quil {

struct CarProvider;

// A provider card in a car home strip: logo ("carAvatar" when it cannot be loaded), rating, name
// and branch count.
class CarCategoryCollectionCell : public ProviderCardCell, public CarProviderCellProtocol {
public:
    CarCategoryCollectionCell();

    std::string className() const override { return "CarCategoryCollectionCell"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    // Fills the whole card from a record (the screen goes through the four setters instead).
    virtual void configureCell(const CarProvider& obj);

    void setRate(const std::string& with) override { ProviderCardCell::setRate(with); }
    void setImage(const std::string& with) override { ProviderCardCell::setImage(with); }
    void setProviderName(const std::string& with) override { ProviderCardCell::setProviderName(with); }
    // The count followed directly by the localised "provider.branches".
    void setnoOfBranches(const std::string& with) override;

    // The id of the provider shown through configureCell.
    std::string opId;
};

}  // namespace quil
