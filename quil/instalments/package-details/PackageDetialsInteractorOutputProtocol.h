#pragma once

#include "quil/core/Result.h"
#include "quil/instalments/package-details/PackageModel.h"

namespace quil {

// Where the package-details interactor delivers the reply.
class PackageDetialsInteractorOutputProtocol {
public:
    virtual ~PackageDetialsInteractorOutputProtocol() = default;
    virtual void details(const Result<PackageModel>& result) = 0;
};

}  // namespace quil
