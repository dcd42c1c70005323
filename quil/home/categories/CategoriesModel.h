#pragma once

#include "quil/core/json/FieldTableFwd.h"
#include "quil/home/categories/Categories.h"

#include <vector>

namespace quil {

// The reply of the categories endpoint.
struct CategoriesModel {
    std::vector<Categories> data;
    bool status = false;

    static const FieldTable<CategoriesModel>& fields();
};

}  // namespace quil
