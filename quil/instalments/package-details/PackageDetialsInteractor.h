#pragma once

#include "quil/core/ModuleInteractor.h"
#include "quil/instalments/package-details/PackageDetialsInteractorProtocol.h"

#include <memory>
#include <string>

namespace quil {

// Sends GET "Finishing/PackageDetails/<id>" with a new client per request and hands the result
// to its output, dropping it when the interactor or its output is gone.
class PackageDetialsInteractor : public ModuleInteractor<PackageDetialsInteractor, PackageDetialsInteractorProtocol> {
public:
    void getPackageDetails(const std::string& id) override;
};

}  // namespace quil
