#pragma once

#include "quil/home/categories/CategoriesCellProtocol.h"

#include <optional>

namespace quil {

// What the medical-categories screen asks of its presenter.
class CategoriesPresenterProtocol {
public:
    virtual ~CategoriesPresenterProtocol() = default;

    virtual void viewDidLoad() = 0;
    // The number of categories; none until a reply brought a list.
    virtual std::optional<int> serviceCount() const = 0;
    virtual void configureCell(CategoriesCellProtocol& cell, int at) = 0;
    virtual void didItemSelected(int at) = 0;
    virtual void refresh() = 0;
};

}  // namespace quil
