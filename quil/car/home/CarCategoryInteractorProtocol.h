#pragma once

#include <memory>

namespace quil {

class CarCategoryInteractorOutputProtocol;

// The car home's request.
class CarCategoryInteractorProtocol {
public:
    virtual ~CarCategoryInteractorProtocol() = default;

    // Keeps `presenter` weakly as the output of later requests.
    virtual void viewDidLoad(const std::shared_ptr<CarCategoryInteractorOutputProtocol>& presenter) = 0;
    virtual void getCarCategories(int currentPage, int catId) = 0;
};

}  // namespace quil
