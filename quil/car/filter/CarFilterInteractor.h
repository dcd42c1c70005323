#pragma once

#include "quil/car/CarMainCategory.h"
#include "quil/car/filter/CarFilterInteractorProtocol.h"

#include <memory>

namespace quil {

// Loads the filter's choice lists, with a new HTTP client, and hands them to its output if both
// still exist.
class CarFilterInteractor : public CarFilterInteractorProtocol,
                            public std::enable_shared_from_this<CarFilterInteractor> {
public:
    void viewDidLoad(const std::shared_ptr<CarFilterInteractorOutputProtocol>& presenter) override;
    // GET "CarServices/PreCarServices" with "MainCategoryId" only.
    void getPreFilter(int catId = carMainCategoryId) override;
    void stopRequests() override;

private:
    std::weak_ptr<CarFilterInteractorOutputProtocol> presenter_;
};

}  // namespace quil
