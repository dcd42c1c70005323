#pragma once

#include "quil/core/Result.h"
#include "quil/medical/operations/SubCategoryModel.h"

namespace quil {

// Where the operations list's interactor sends each reply.
class AllOperationInteractorOutputProtocol {
public:
    virtual ~AllOperationInteractorOutputProtocol() = default;
    virtual void services(Result<medical::SubCategoryModel> result) = 0;
};

}  // namespace quil
