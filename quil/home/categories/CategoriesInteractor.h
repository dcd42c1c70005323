#pragma once

#include "quil/home/categories/CategoriesInteractorProtocol.h"

#include <memory>

namespace quil {

// Loads the sub-categories of Health, each time with a new HTTP client, and hands the result to
// the presenter if both still exist.
class CategoriesInteractor : public CategoriesInteractorProtocol,
                             public std::enable_shared_from_this<CategoriesInteractor> {
public:
    void viewDidLoad(const std::shared_ptr<CategoriesInteractorOutputProtocol>& presenter) override;
    // GET with the query parameter "maincategoryId" = 1.
    void getCategories() override;

private:
    std::weak_ptr<CategoriesInteractorOutputProtocol> presenter_;
};

}  // namespace quil
