#pragma once

#include "quil/car/home/CarCategoryCellProtocol.h"
#include "quil/ui/strips/ProviderStripRowCell.h"

namespace quil {

struct CarProvidersList;

// A car-service category row of the car home: name, "view all" and the strip of provider cards
// ("CarCategoryCollectionCell").
class CarServiceTVCell : public ProviderStripRowCell, public CarCategoryCellProtocol {
public:
    CarServiceTVCell();

    std::string className() const override { return "CarServiceTVCell"; }
    // Makes the class known to layout files (once).
    static void registerWithLoader();

    // Shows the category's name (the screen goes through setServiceName instead).
    virtual void configureCell(const CarProvidersList& obj);
    void setServiceName(const std::string& with) override { ProviderStripRowCell::setServiceName(with); }
};

}  // namespace quil
