#pragma once

#include "quil/core/Result.h"
#include "quil/wedding/home/WeddingProviderModel.h"

namespace quil {

// Where the wedding home interactor delivers a page of categories.
class WeddingCategoryInteractorOutputProtocol {
public:
    virtual ~WeddingCategoryInteractorOutputProtocol() = default;
    virtual void categories(Result<WeddingProviderModel> result) = 0;
};

}  // namespace quil
