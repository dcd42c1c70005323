#pragma once

#include "quil/car/CarMainCategory.h"
#include "quil/car/home/CarCategoryInteractorProtocol.h"
#include "quil/core/APICLient.h"

#include <memory>

namespace quil {

// Asks for one page of car-service categories with the client it was given, and hands the result
// to its output if both still exist.
class CarCategoryInteractor : public CarCategoryInteractorProtocol,
                              public std::enable_shared_from_this<CarCategoryInteractor> {
public:
    explicit CarCategoryInteractor(std::shared_ptr<APICLient> client = std::make_shared<APICLient>());

    void viewDidLoad(const std::shared_ptr<CarCategoryInteractorOutputProtocol>& presenter) override;
    // GET "CarServices/CarServiceCategories" with "page", "pageSize" 10 and "MainCategoryId".
    void getCarCategories(int currentPage, int catId = carMainCategoryId) override;

    // Kept for every request of the module.
    std::shared_ptr<APICLient> client;

private:
    std::weak_ptr<CarCategoryInteractorOutputProtocol> presenter_;
};

}  // namespace quil
