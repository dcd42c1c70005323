#pragma once

#include "quil/car/home/CarCategorViewProtocol.h"
#include "quil/car/home/CarCategoryCollectionCell.h"
#include "quil/car/home/CarCategoryPresenterProtocol.h"
#include "quil/car/home/CarServiceTVCell.h"
#include "quil/ui/strips/ProviderStripsHome.h"

#include <memory>
#include <string>

namespace quil {

// The car home: a search field, a filter button and one row per car-service category, each with a
// strip of provider cards (ProviderStripsHome). Created without arguments and pushed by the
// main-categories screen; it builds its own module when its view loads. A strip's tag is its
// category's row.
class CarCategoryVC : public ProviderStripsHome<CarCategoryVC, CarServiceTVCell, CarCategoryCollectionCell,
                                                CarCategorViewProtocol, CarCategoryPresenterProtocol> {
public:
    // The row's layout file and reuse identifier.
    static constexpr const char* rowRef = "CarServiceTVCell";

    CarCategoryVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<CarCategoryVC> fromCoder();

    std::string ownerClassName() const override { return "CarCategoryVC"; }

    void viewDidLoad() override;

    // CarCategorViewProtocol
    void initUI() override;
};

}  // namespace quil
