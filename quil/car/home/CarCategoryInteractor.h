#pragma once

#include "quil/car/CarMainCategory.h"
#include "quil/car/home/CarCategoryInteractorProtocol.h"
#include "quil/core/ClientInteractor.h"

#include <memory>

namespace quil {

// Asks for one page of car-service categories with the client it was given, and hands the result
// to its output if both still exist.
class CarCategoryInteractor
    : public ClientInteractor<CarCategoryInteractor, CarCategoryInteractorProtocol, std::shared_ptr<APICLient>> {
public:
    using ClientInteractor::ClientInteractor;

    // GET "CarServices/CarServiceCategories" with "page", "pageSize" 10 and "MainCategoryId".
    void getCarCategories(int currentPage, int catId = carMainCategoryId) override;
};

}  // namespace quil
