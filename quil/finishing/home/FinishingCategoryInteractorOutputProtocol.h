#pragma once

#include "quil/core/Result.h"
#include "quil/finishing/home/FinishingCategoriesModel.h"

namespace quil {

// Where the finishing home interactor delivers a page of categories.
class FinishingCategoryInteractorOutputProtocol {
public:
    virtual ~FinishingCategoryInteractorOutputProtocol() = default;
    virtual void categories(Result<FinishingCategoriesModel> result) = 0;
};

}  // namespace quil
