#pragma once

#include "quil/core/Result.h"
#include "quil/home/categories/CategoriesModel.h"

namespace quil {

// Where the medical-categories interactor delivers its result; held weakly by the interactor.
class CategoriesInteractorOutputProtocol {
public:
    virtual ~CategoriesInteractorOutputProtocol() = default;

    virtual void categories(Result<CategoriesModel> result) = 0;
};

}  // namespace quil
