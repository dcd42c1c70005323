#pragma once

#include "platform/uikit/UIViewController.h"
#include "quil/car/home/CarCategoryPresenterProtocol.h"
#include "quil/core/PlatformNames.h"

#include <memory>
#include <string>

namespace quil {

// The car-services home screen. Created without arguments and pushed by the main-categories screen;
// it builds its own module when its view loads.
class CarCategoryVC : public UIViewController {
public:
    CarCategoryVC();

    std::string ownerClassName() const override { return "CarCategoryVC"; }
    void viewDidLoad() override;

    // Reuse identifier of the provider cards in every strip.
    std::string collectionCellRef = "CarCategoryCollectionCell";
    std::shared_ptr<CarCategoryPresenterProtocol> presenter;
};

}  // namespace quil
