#pragma once

#include "quil/home/categories/CategoriesRouterProtocol.h"

#include <memory>

namespace quil {

class CategoriesVC;

// Keeps the screen weakly; the screen opens the provider list itself.
class CategoriesRouter : public CategoriesRouterProtocol {
public:
    explicit CategoriesRouter(const std::shared_ptr<CategoriesVC>& categoriesVC);

    std::shared_ptr<CategoriesVC> categoriesVC() const;

private:
    std::weak_ptr<CategoriesVC> categoriesVC_;
};

}  // namespace quil
