#pragma once

#include "quil/core/Result.h"
#include "quil/medical/providers/CatMedicalProviderModel.h"

namespace quil {

// Where the medical list's interactor sends each reply.
class AllMedicalProvidersInteractorOutputProtocol {
public:
    virtual ~AllMedicalProvidersInteractorOutputProtocol() = default;
    virtual void allMedicalProviders(Result<CatMedicalProviderModel> result) = 0;
};

}  // namespace quil
