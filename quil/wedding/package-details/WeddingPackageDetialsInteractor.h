#pragma once

#include "quil/core/ModuleInteractor.h"
#include "quil/wedding/package-details/WeddingPackageDetialsInteractorProtocol.h"

#include <memory>

namespace quil {

// Sends GET "Wedding/PackageDetails" with "id" through a new client per request and hands the
// result, unchanged, to its output if the interactor and the output still exist.
class WeddingPackageDetialsInteractor
    : public ModuleInteractor<WeddingPackageDetialsInteractor, WeddingPackageDetialsInteractorProtocol> {
public:
    void getPackageDetails(const std::string& id) override;
};

}  // namespace quil
