#pragma once

#include "quil/car/CarMainCategory.h"
#include "quil/car/filter/CarFilterInteractorProtocol.h"
#include "quil/core/ModuleInteractor.h"

#include <memory>

namespace quil {

// Loads the filter's choice lists, with a new HTTP client, and hands them to its output if both
// still exist.
class CarFilterInteractor : public ModuleInteractor<CarFilterInteractor, CarFilterInteractorProtocol> {
public:
    // GET "CarServices/PreCarServices" with "MainCategoryId" only.
    void getPreFilter(int catId = carMainCategoryId) override;
    void stopRequests() override;
};

}  // namespace quil
