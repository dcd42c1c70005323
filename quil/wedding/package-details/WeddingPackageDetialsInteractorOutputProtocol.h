#pragma once

#include "quil/core/Result.h"
#include "quil/wedding/package-details/WeddingPackagesModel.h"

namespace quil {

// Where the package-details interactor delivers the package; held weakly by the interactor.
class WeddingPackageDetialsInteractorOutputProtocol {
public:
    virtual ~WeddingPackageDetialsInteractorOutputProtocol() = default;

    virtual void details(const Result<WeddingPackagesModel>& result) = 0;
};

}  // namespace quil
