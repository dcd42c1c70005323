#pragma once

#include "quil/core/ModuleInteractor.h"
#include "quil/home/categories/CategoriesInteractorProtocol.h"

#include <memory>

namespace quil {

// Loads the sub-categories of Health, each time with a new HTTP client, and hands the result to
// the presenter if both still exist.
class CategoriesInteractor : public ModuleInteractor<CategoriesInteractor, CategoriesInteractorProtocol> {
public:
    // GET with the query parameter "maincategoryId" = 1.
    void getCategories() override;
};

}  // namespace quil
