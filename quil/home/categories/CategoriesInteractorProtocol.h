#pragma once

#include <memory>

namespace quil {

class CategoriesInteractorOutputProtocol;

// The medical-categories module's request.
class CategoriesInteractorProtocol {
public:
    virtual ~CategoriesInteractorProtocol() = default;

    // Keeps `presenter` weakly as the output of later requests.
    virtual void viewDidLoad(const std::shared_ptr<CategoriesInteractorOutputProtocol>& presenter) = 0;
    virtual void getCategories() = 0;
};

}  // namespace quil
