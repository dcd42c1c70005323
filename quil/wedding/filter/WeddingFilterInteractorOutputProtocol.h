#pragma once

#include "quil/core/Result.h"
#include "quil/wedding/filter/WeddingFilterModel.h"

namespace quil {

// Where the wedding filter interactor delivers the filter's lists.
class WeddingFilterInteractorOutputProtocol {
public:
    virtual ~WeddingFilterInteractorOutputProtocol() = default;
    virtual void preFilter(Result<WeddingFilterModel> result) = 0;
};

}  // namespace quil
